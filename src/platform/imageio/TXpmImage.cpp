/*
 * Turns XPM text lines into a picture with a mask, and cuts a strip of such pictures into single
 * ones. Parsing follows the order of the lines: the header gives the counts, the colour lines fill
 * a table, and the pixel rows are looked up in it. Images start white with mask 0, and visible
 * pixels are painted over that.
 */
#include "TXpmImage.h"

#include <map>
#include <sstream>

namespace karvelin {

namespace {

// Accepts None, six hex digits, black and white; other names fail. "#FF8000" builds up digit by
// digit to 0xFF8000. `colour` is left alone for a transparent entry.
bool ParseColour(const std::string& spec, bool& transparent, TColor& colour) {
  if (spec == "None" || spec == "none") {
    transparent = true;
    return true;
  }
  transparent = false;
  if (spec.size() == 7 && spec[0] == '#') {
    unsigned value = 0;
    for (std::size_t i = 1; i < 7; ++i) {
      const char c = spec[i];
      unsigned digit = 0;
      if (c >= '0' && c <= '9') digit = unsigned(c - '0');
      else if (c >= 'a' && c <= 'f') digit = unsigned(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F') digit = unsigned(c - 'A' + 10);
      else return false;
      value = value * 16 + digit;
    }
    colour = value;
    return true;
  }
  if (spec == "black") return colour = clBlack, true;
  if (spec == "white") return colour = clWhite, true;
  return false;
}

}  // namespace

bool TXpmImage::Parse(std::span<const char* const> lines, TMaskedImage& out, std::string& error) {
  if (lines.empty() || lines[0] == nullptr) {
    error = "XPM has no header";
    return false;
  }
  int width = 0, height = 0, colours = 0, cpp = 0;
  {
    std::istringstream header(lines[0]);
    if (!(header >> width >> height >> colours >> cpp) || width <= 0 || height <= 0 || colours <= 0 ||
        cpp <= 0 || cpp > 4) {
      error = "XPM header is malformed";
      return false;
    }
  }
  // A header of "16 16 3 1" needs 1 + 3 + 16 = 20 lines; more are allowed.
  if (lines.size() < std::size_t(1 + colours + height)) {
    error = "XPM has fewer lines than its header announces";
    return false;
  }
  struct TEntry {
    bool Transparent;
    TColor Colour;
  };
  std::map<std::string, TEntry> table;
  for (int i = 0; i < colours; ++i) {
    const std::string line = lines[std::size_t(1 + i)];
    if (line.size() < std::size_t(cpp)) {
      error = "XPM colour line " + std::to_string(i) + " is too short";
      return false;
    }
    // The key is cut off by length before splitting at blanks, because it may itself contain
    // blanks.
    std::istringstream rest(line.substr(std::size_t(cpp)));
    std::string key, spec;
    bool found = false;
    TEntry entry{};
    while (rest >> key >> spec) {
      if (key == "c") {
        found = ParseColour(spec, entry.Transparent, entry.Colour);
        break;
      }
    }
    if (!found) {
      error = "XPM colour line " + std::to_string(i) + " has no usable colour";
      return false;
    }
    table[line.substr(0, std::size_t(cpp))] = entry;
  }
  TMaskedImage image{TBitmap(width, height, clWhite), std::vector<std::uint8_t>(std::size_t(width) * height, 0)};
  for (int y = 0; y < height; ++y) {
    const std::string row = lines[std::size_t(1 + colours + y)];
    // The exact length keeps each substr below in range: 16 pixels of 2 characters make 32.
    if (row.size() != std::size_t(width) * std::size_t(cpp)) {
      error = "XPM row " + std::to_string(y) + " has the wrong length";
      return false;
    }
    for (int x = 0; x < width; ++x) {
      const auto it = table.find(row.substr(std::size_t(x) * std::size_t(cpp), std::size_t(cpp)));
      if (it == table.end()) {
        error = "XPM row " + std::to_string(y) + " uses an undefined colour";
        return false;
      }
      if (it->second.Transparent) continue;
      image.Image.SetPixel(x, y, it->second.Colour);
      image.Mask[std::size_t(y) * width + x] = 1;
    }
  }
  out = std::move(image);
  return true;
}

// Columns that do not fill a whole image are dropped: a strip 70 wide cut at 16 gives four images
// and loses 6 columns. A width of 0 would never advance the loop, so it gives no images.
std::vector<TMaskedImage> TXpmImage::Split(const TMaskedImage& strip, int width) {
  std::vector<TMaskedImage> images;
  if (width <= 0) return images;
  const int height = strip.Image.Height();
  for (int left = 0; left + width <= strip.Image.Width(); left += width) {
    TMaskedImage m{TBitmap(width, height, clWhite), std::vector<std::uint8_t>(std::size_t(width) * height, 0)};
    m.Image.CopyFrom(strip.Image, TRect::FromBounds(left, 0, width, height), 0, 0);
    // The source index uses the strip's width: in a strip 64 wide, x 3, y 2 of the image at left
    // 16 is entry 2 * 64 + 19 = 147 and goes to 2 * 16 + 3 = 35.
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        m.Mask[std::size_t(y) * width + x] = strip.Mask[std::size_t(y) * strip.Image.Width() + left + x];
    images.push_back(std::move(m));
  }
  return images;
}

}  // namespace karvelin
