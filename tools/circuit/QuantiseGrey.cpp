// Reads a PNG, turns every pixel into one of 16 greys (0, 17, ..., 255) and
// writes the result. The circuit sheet is black on white; the rasteriser's
// antialiased edges become the in-between greys.
//
//   karvelin_quantise_grey in.png out.png WIDTH HEIGHT
#include <cstdio>
#include <cstdlib>
#include <string>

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
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::uint8_t g = Quantise(picture.Pixel(x, y));
      picture.SetPixel(x, y, RGB(g, g, g));
    }
  if (!TPngFile::Write(argv[2], picture, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}
