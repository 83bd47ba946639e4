#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "TBitmap.h"
#include "TGreyBitmap.h"
#include "TMaskedImage.h"

// The pictures built into the program: the circuit sheet, the image lists
// and the panel lamp.
namespace karvelin::assets {

constexpr int CircuitWidth = 1189;
constexpr int CircuitHeight = 967;

// The circuit sheet, 16 greys, decoded at each call (the caller keeps it).
TGreyBitmap CircuitPicture();

std::vector<TMaskedImage> DvigImages();         // il_Dvig: 5 x (27 x 39), knife from right to left
std::vector<TMaskedImage> SwitchImages();       // il_sk: 3 x (86 x 53), middle, plus, minus
std::vector<TMaskedImage> SwitchBladeImages();  // il_sk2: 2 x (30 x 19), falling, rising
std::vector<TMaskedImage> ButtonImages();       // il_bt: 2 x (80 x 45), released, pressed

// The sheet's wires by circuit, as text: for each wire a line
// "wire WHEN" (when current flows through it) and the "rect X Y W H" lines of
// the pixels it covers; made by the build from the sheet's tagged wires.
std::string_view CircuitWires();

// The sheet's netlist as text (TNetlist reads it), written with the sheet.
std::string_view CircuitNetlist();

// The lamp GIF: 21 x 20, frames 0 unlit, 1 green, 2 yellow, 3 red.
std::span<const std::uint8_t> LampGif();

// The circuit sheet's SVG source (CircuitWidth x CircuitHeight user units),
// for drawing it at other sizes.
std::span<const std::uint8_t> CircuitSvg();

}  // namespace karvelin::assets
