/*
 * Supplies a form's pictures, choosing at compile time between the built-in ones and plain white
 * images of fixed sizes.
 */
#include "THeadlessResources.h"

#ifdef KARVELIN_HAVE_BUILTIN_RESOURCES
#include "TBuiltInResources.h"
#endif

namespace karvelin {

namespace {

std::vector<TMaskedImage> BlankImages(int count, int width, int height) {
  // The mask holds one zero byte per pixel, so 27 x 39 = 1053 bytes for a Dvig image.
  TMaskedImage blank{TBitmap(width, height, clWhite),
                     std::vector<std::uint8_t>(std::size_t(width) * std::size_t(height), 0)};
  return std::vector<TMaskedImage>(std::size_t(count), blank);
}

}  // namespace

TForm1Resources THeadlessResources::Blank() {
  // CircuitPicture and CircuitWires are not set here and stay as TForm1Resources initialises them.
  TForm1Resources r;
  r.Dvig = BlankImages(5, 27, 39);
  r.SwitchImages = BlankImages(3, 86, 53);
  r.SwitchBlades = BlankImages(2, 30, 19);
  r.Button = BlankImages(2, 80, 45);
  r.LampFrames = BlankImages(4, 21, 20);
  return r;
}

TForm1Resources THeadlessResources::Build() {
#ifdef KARVELIN_HAVE_BUILTIN_RESOURCES
  return TBuiltInResources::Load();
#else
  return Blank();
#endif
}

}  // namespace karvelin
