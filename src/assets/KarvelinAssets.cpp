#include "KarvelinAssets.h"

#include <string>

#include "EmbeddedData.h"
#include "TPngFile.h"
#include "TXpmImage.h"
#include "il_Dvig.xpm"
#include "il_bt.xpm"
#include "il_sk.xpm"
#include "il_sk2.xpm"

namespace karvelin::assets {

namespace {

std::vector<TMaskedImage> ImageList(std::span<const char* const> xpm, int width) {
  TMaskedImage strip;
  std::string error;
  // The XPM sources are checked by the tests; a broken one gives an empty list.
  if (!TXpmImage::Parse(xpm, strip, error)) return {};
  return TXpmImage::Split(strip, width);
}

}  // namespace

TGreyBitmap CircuitPicture() {
  TGreyBitmap b;
  std::string error;
  const std::span<const std::uint8_t> png(embedded::CircuitPng, embedded::CircuitPngSize);
  // The picture is checked when it is built; should it ever not decode,
  // the window still gets a blank sheet of the right size.
  if (!TPngFile::DecodeGrey(png, b, error)) b = TGreyBitmap(CircuitWidth, CircuitHeight);
  return b;
}

std::vector<TMaskedImage> DvigImages() { return ImageList(il_Dvig_xpm, 27); }
std::vector<TMaskedImage> SwitchImages() { return ImageList(il_sk_xpm, 86); }
std::vector<TMaskedImage> SwitchBladeImages() { return ImageList(il_sk2_xpm, 30); }
std::vector<TMaskedImage> ButtonImages() { return ImageList(il_bt_xpm, 80); }

std::string_view CircuitWires() {
  return {reinterpret_cast<const char*>(embedded::CircuitWires), embedded::CircuitWiresSize};
}

std::span<const std::uint8_t> LampGif() { return {embedded::LampGif, embedded::LampGifSize}; }

std::string_view CircuitNetlist() {
  return {reinterpret_cast<const char*>(embedded::CircuitNet), embedded::CircuitNetSize};
}

std::span<const std::uint8_t> CircuitSvg() { return {embedded::CircuitSvg, embedded::CircuitSvgSize}; }

}  // namespace karvelin::assets
