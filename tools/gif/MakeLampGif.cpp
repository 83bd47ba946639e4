// Builds lamp.gif: 21 x 20, frame 0 unlit, 1 green, 2 yellow, 3 red.
//
//   karvelin_lamp_gif out.gif
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "TGifImage.h"
#include "TXpmImage.h"
#include "lamp0.xpm"
#include "lamp1.xpm"
#include "lamp2.xpm"
#include "lamp3.xpm"

using namespace karvelin;

// Turns the four XPM pictures compiled into the program into one GIF, built wholly in memory. The
// output file is opened only after parsing and encoding succeed, so a failure in either leaves an
// existing file as it was. Wrong usage exits with 2, other failures with 1.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s out.gif\n", argv[0]);
    return 2;
  }
  const std::span<const char* const> sources[] = {lamp0_xpm, lamp1_xpm, lamp2_xpm, lamp3_xpm};
  std::vector<TMaskedImage> frames;
  std::string error;
  for (const auto& source : sources) {
    TMaskedImage frame;
    if (!TXpmImage::Parse(source, frame, error)) {
      // A frame joins the list only after it parses, so the size is the failing index: two stored
      // frames means lamp2.
      std::fprintf(stderr, "lamp frame %zu: %s\n", frames.size(), error.c_str());
      return 1;
    }
    frames.push_back(std::move(frame));
  }
  std::vector<std::uint8_t> bytes;
  // The lamps never run by themselves; the delay only matters to a viewer.
  if (!TGifImage::Encode(frames, bytes, error, 50)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  // Closing flushes buffered bytes, so a late write error shows in the test below.
  out.close();
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    std::remove(argv[1]);
    return 1;
  }
  return 0;
}
