/*
 * Declares byte arrays without their bounds, so sizeof can't measure them here: a reader must pair
 * each array with the Size constant of the same name, as a span.
 */
#pragma once
#include <cstddef>
#include <cstdint>

// Files built into the program by EmbedBytes.cmake.
namespace karvelin::assets::embedded {

extern const std::uint8_t CircuitPng[];
extern const std::size_t CircuitPngSize;
extern const std::uint8_t CircuitWires[];
extern const std::size_t CircuitWiresSize;
extern const std::uint8_t LampGif[];
extern const std::size_t LampGifSize;
extern const std::uint8_t CircuitSvg[];
extern const std::size_t CircuitSvgSize;
extern const std::uint8_t CircuitNet[];
extern const std::size_t CircuitNetSize;

}  // namespace karvelin::assets::embedded
