// Reads a PNG, turns every pixel into one of 16 greys (0, 17, ..., 255) and
// writes the result. The circuit sheet is black on white; the rasteriser's
// antialiased edges become the in-between greys. The result is a grey PNG,
// which the program decodes several times faster than a colour one.
//
//   karvelin_quantise_grey in.png out.png WIDTH HEIGHT
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "TPngFile.h"

using namespace karvelin;

namespace {

std::uint8_t Quantise(TColor c) {
  const unsigned luma = (RedOf(c) * 299u + GreenOf(c) * 587u + BlueOf(c) * 114u + 500u) / 1000u;
  return std::uint8_t((luma + 8u) / 17u * 17u);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s in.png out.png WIDTH HEIGHT\n", argv[0]);
    return 2;
  }
  const int width = std::atoi(argv[3]);
  const int height = std::atoi(argv[4]);
  TBitmap picture;
  std::string error;
  if (!TPngFile::Read(argv[1], picture, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  if (picture.Width() != width || picture.Height() != height) {
    std::fprintf(stderr, "%s is %dx%d, expected %dx%d\n", argv[1], picture.Width(), picture.Height(), width,
                 height);
    return 1;
  }
  std::vector<std::uint8_t> grey(std::size_t(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) grey[std::size_t(y) * width + x] = Quantise(picture.Pixel(x, y));
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(width);
  image.height = png_uint_32(height);
  image.format = PNG_FORMAT_GRAY;
  const bool ok = png_image_write_to_file(&image, argv[2], 0, grey.data(), 0, nullptr) != 0;
  if (!ok) std::fprintf(stderr, "%s: %s\n", argv[2], image.message);
  png_image_free(&image);
  return ok ? 0 : 1;
}
