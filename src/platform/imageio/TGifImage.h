#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "TMaskedImage.h"

namespace karvelin {

// A GIF picture as a sequence of full-size frames, read and written through
// giflib. Decoding composes every frame onto the logical screen (frame
// offsets, local and global colour tables, interlace, transparency and the
// disposal methods), so each frame is the whole picture as it is shown at
// that moment. The mask of a frame is
// set where some frame so far has painted a visible pixel.
class TGifImage {
 public:
  // Canvases larger than this, or more pixels than this over all frames, are
  // refused rather than allocated.
  static constexpr std::uint64_t MaxPixels = std::uint64_t(1) << 26;

  // Replaces the content with the decoded picture. A corrupt or truncated
  // input returns false with a one-line reason and leaves the content empty.
  // `background` is the colour of pixels no frame has painted.
  bool Decode(std::span<const std::uint8_t> bytes, std::string& error, TColor background = clWhite);

  // Encodes frames of equal size with one global palette of at most 256
  // colours (one entry is kept for transparency when a mask has a hole).
  // Frames are shown for `delayCs` hundredths of a second and the picture
  // loops forever.
  static bool Encode(const std::vector<TMaskedImage>& frames, std::vector<std::uint8_t>& out,
                     std::string& error, int delayCs = 50);

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  int FrameCount() const { return int(FFrames.size()); }
  const TMaskedImage& Frame(int index) const { return FFrames[std::size_t(index)]; }

 private:
  int FWidth = 0;
  int FHeight = 0;
  std::vector<TMaskedImage> FFrames;
};

}  // namespace karvelin
