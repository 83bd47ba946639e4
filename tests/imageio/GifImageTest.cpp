/*
 * Checks TGifImage from three sides: fixed files made by other encoders, round trips of pictures
 * built here, and damaged or impossible input. Decode turns bytes into frames, each a picture of
 * the whole canvas with a mask, and Encode goes the other way, so in the round trips the decoder
 * judges the encoder. Both report failure by returning false, and a refused Decode must also leave
 * a message. The tests share constant byte arrays, which they copy before changing a byte.
 */
#include <gtest/gtest.h>

#include "TGifImage.h"

namespace karvelin {
namespace {

// Written by another encoder (5 x 9, interlaced): red at (0,0), black at
// (2,1), a lime row 4, blue at (4,8), white elsewhere.
const std::vector<std::uint8_t> InterlacedGif = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x05, 0x00, 0x09, 0x00, 0xf2, 0x04, 0x00, 0x00, 0x00,
    0x00, 0xff, 0x00, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0xff, 0xff, 0xff, 0xff, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x21, 0xf9, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x2c, 0x00, 0x00, 0x00, 0x00, 0x05, 0x00, 0x09, 0x00, 0x40, 0x03, 0x0b, 0x18, 0xb4, 0xbc,
    0x23, 0x10, 0xb6, 0xc9, 0x00, 0xbd, 0x2d, 0x01, 0x00, 0x3b};

// Written by another encoder: a white 6 x 4 frame, then a 2 x 2 red frame at
// (3, 1) with its own colour table, left in place.
const std::vector<std::uint8_t> OffsetFrameGif = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x06, 0x00, 0x04, 0x00, 0xf0, 0x00, 0x00, 0xff, 0xff, 0xff,
    0x00, 0x00, 0x00, 0x21, 0xf9, 0x04, 0x04, 0x0a, 0x00, 0x00, 0x00, 0x21, 0xff, 0x0b, 0x4e, 0x45,
    0x54, 0x53, 0x43, 0x41, 0x50, 0x45, 0x32, 0x2e, 0x30, 0x03, 0x01, 0x00, 0x00, 0x00, 0x2c, 0x00,
    0x00, 0x00, 0x00, 0x06, 0x00, 0x04, 0x00, 0x00, 0x02, 0x04, 0x84, 0x8f, 0xa9, 0x57, 0x00, 0x21,
    0xf9, 0x04, 0x04, 0x0a, 0x00, 0x00, 0x00, 0x2c, 0x03, 0x00, 0x01, 0x00, 0x02, 0x00, 0x02, 0x00,
    0x80, 0xff, 0x00, 0x00, 0xff, 0xff, 0xff, 0x02, 0x02, 0x84, 0x51, 0x00, 0x3b};

// One transparent pixel.
const std::vector<std::uint8_t> TransparentPixelGif = {
    'G',  'I',  'F',  '8',  '9',  'a',  0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00, 0xff, 0xff,
    0xff, 0x00, 0x00, 0x00, 0x21, 0xf9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00,
    0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3b};

// The mask holds one byte a pixel, row by row, 1 for opaque and 0 for a hole, so its length must
// stay width times height.
TMaskedImage Opaque(const TBitmap& b) { return {b, std::vector<std::uint8_t>(std::size_t(b.Width()) * b.Height(), 1)}; }

// ASSERT_TRUE cannot stand in a function that returns a value, so a refusal is recorded with
// EXPECT_TRUE and the caller goes on with whatever is in bytes; the test is marked failed either
// way.
std::vector<std::uint8_t> EncodeOk(const std::vector<TMaskedImage>& frames) {
  std::vector<std::uint8_t> bytes;
  std::string error;
  EXPECT_TRUE(TGifImage::Encode(frames, bytes, error)) << error;
  return bytes;
}

TEST(GifImageTest, DecodesForeignInterlacedPicture) {
  TGifImage gif;
  std::string error;
  ASSERT_TRUE(gif.Decode(InterlacedGif, error)) << error;
  ASSERT_EQ(gif.FrameCount(), 1);
  const TBitmap& b = gif.Frame(0).Image;
  ASSERT_EQ(b.Width(), 5);
  ASSERT_EQ(b.Height(), 9);
  // Interlaced, the 9 rows are stored in the order 0, 8, 4, 2, 6, 1, 3, 5, 7. The blue pixel's row
  // 8 is thus the second in the file, the lime row the third and the black pixel's row the sixth,
  // so a decoder that took rows as they come would misplace all three.
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 5; ++x) {
      TColor want = clWhite;
      if (y == 4) want = clLime;
      if (x == 0 && y == 0) want = RGB(255, 0, 0);
      if (x == 2 && y == 1) want = clBlack;
      if (x == 4 && y == 8) want = RGB(0, 0, 255);
      EXPECT_EQ(b.Pixel(x, y), want) << x << "," << y;
    }
}

TEST(GifImageTest, ComposesOffsetFrameWithLocalColourTable) {
  TGifImage gif;
  std::string error;
  ASSERT_TRUE(gif.Decode(OffsetFrameGif, error)) << error;
  ASSERT_EQ(gif.FrameCount(), 2);
  EXPECT_EQ(gif.Frame(0).Image, TBitmap(6, 4, clWhite));
  TBitmap want(6, 4, clWhite);
  // Right and bottom are exclusive: columns 3 and 4, rows 1 and 2. The rest stays white, as frame
  // 1 is expected with frame 0 still under it, not as the bare 2 x 2 patch.
  want.Fill(TRect{3, 1, 5, 3}, RGB(255, 0, 0));
  EXPECT_EQ(gif.Frame(1).Image, want);
}

TEST(GifImageTest, TransparentPixelsShowTheBackgroundAndAreMasked) {
  TGifImage gif;
  std::string error;
  // The third argument is the colour that holes get in Image. The mask has to be asked as well,
  // since the colour alone cannot tell a hole from a lime pixel.
  ASSERT_TRUE(gif.Decode(TransparentPixelGif, error, clLime)) << error;
  EXPECT_EQ(gif.Frame(0).Image.Pixel(0, 0), clLime);
  EXPECT_FALSE(gif.Frame(0).Opaque(0, 0));
}

TEST(GifImageTest, RoundTripOfFramesWithHoles) {
  // Each frame replaces the whole picture: a hole in frame 1 must not show
  // what frame 0 had there.
  std::vector<TMaskedImage> frames;
  const TColor colours[] = {clBlack, clLime, RGB(255, 255, 0), RGB(255, 0, 0)};
  for (int f = 0; f < 4; ++f) {
    // Holes are white under a zero mask, because the Decode below names no background and is
    // expected to fill them with white; another colour here would break the comparison of Image.
    TMaskedImage m{TBitmap(21, 20, clWhite), std::vector<std::uint8_t>(21 * 20, 0)};
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 21; ++x)
        if ((x - 10) * (x - 10) + (y - 10) * (y - 10) <= 16 + f * 12) {
          m.Image.SetPixel(x, y, colours[f]);
          m.Mask[std::size_t(y) * 21 + x] = 1;
        }
    frames.push_back(m);
  }
  TGifImage gif;
  std::string error;
  ASSERT_TRUE(gif.Decode(EncodeOk(frames), error)) << error;
  ASSERT_EQ(gif.FrameCount(), 4);
  for (int f = 0; f < 4; ++f) {
    EXPECT_EQ(gif.Frame(f).Mask, frames[std::size_t(f)].Mask) << f;
    EXPECT_EQ(gif.Frame(f).Image, frames[std::size_t(f)].Image) << f;
  }
}

TEST(GifImageTest, RoundTripWithFullPalette) {
  // 256 colours, a plain picture and a single pixel.
  TBitmap b(160, 120);
  std::uint32_t seed = 12345;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) {
      // A fixed seed gives the same noise on every run, and the unsigned product simply wraps at
      // 32 bits. All three channels follow from the one byte v, so however random the pixels are,
      // there can be no more than 256 colours. Noise of 19200 pixels also gives LZW far more new
      // strings than its 4096 codes can hold, while the plain picture below is one long run.
      seed = seed * 1103515245u + 12345u;
      const auto v = std::uint8_t((seed >> 16) & 0xFF);
      b.SetPixel(x, y, RGB(v, std::uint8_t(255 - v), std::uint8_t(v / 2)));
    }
  for (const TBitmap& picture : {b, TBitmap(300, 200, clBlack), TBitmap(1, 1, clLime)}) {
    TGifImage gif;
    std::string error;
    ASSERT_TRUE(gif.Decode(EncodeOk({Opaque(picture), Opaque(picture)}), error)) << error;
    ASSERT_EQ(gif.FrameCount(), 2);
    EXPECT_EQ(gif.Frame(0).Image, picture);
    EXPECT_EQ(gif.Frame(1).Image, picture);
  }
}

TEST(GifImageTest, EncoderRefusesWhatAGifCannotHold) {
  // TColor(0) to TColor(256) are 257 distinct colours, one more than a GIF colour table can hold.
  TBitmap many(257, 1);
  for (int x = 0; x < 257; ++x) many.SetPixel(x, 0, TColor(x));
  TMaskedImage holed = Opaque(TBitmap(256, 1));
  for (int x = 0; x < 256; ++x) holed.Image.SetPixel(x, 0, TColor(x));
  holed.Mask[0] = 0;  // 255 colours plus the transparent entry: still fits
  std::vector<std::uint8_t> bytes;
  std::string error;
  // Refused in turn: too many colours, no frame at all, and frames of different sizes.
  EXPECT_FALSE(TGifImage::Encode({Opaque(many)}, bytes, error));
  EXPECT_FALSE(TGifImage::Encode({}, bytes, error));
  EXPECT_FALSE(TGifImage::Encode({Opaque(TBitmap(2, 2)), Opaque(TBitmap(3, 2))}, bytes, error));
  EXPECT_TRUE(TGifImage::Encode({holed}, bytes, error)) << error;
}

TEST(GifImageTest, EveryTruncationIsACleanError) {
  std::vector<TMaskedImage> frames = {Opaque(TBitmap(9, 7, clBlack)), Opaque(TBitmap(9, 7, clLime))};
  // Makes pixel (3, 0) of the second frame a hole, so that the truncated files include one with
  // transparency.
  frames[1].Mask[3] = 0;
  for (const std::vector<std::uint8_t>& whole : {EncodeOk(frames), InterlacedGif, OffsetFrameGif}) {
    // The loop starts with no bytes at all and stops one short of the whole file, so even a
    // missing last byte has to be an error.
    for (std::size_t n = 0; n < whole.size(); ++n) {
      TGifImage gif;
      std::string error;
      EXPECT_FALSE(gif.Decode(std::span(whole.data(), n), error)) << "cut at " << n;
      EXPECT_FALSE(error.empty());
      // A cut in the second frame must not leave the first one behind: after a failure there are
      // no frames.
      EXPECT_EQ(gif.FrameCount(), 0);
    }
  }
}

TEST(GifImageTest, DamagedBytesNeverCrash) {
  // Flip every byte in turn; the decoder may accept or refuse, but an
  // accepted picture must be whole.
  for (const std::vector<std::uint8_t>& whole : {InterlacedGif, OffsetFrameGif, TransparentPixelGif}) {
    for (std::size_t i = 0; i < whole.size(); ++i)
      for (std::uint8_t flip : {0x01, 0x80, 0xFF}) {
        // Each try changes one byte of a fresh copy, in its lowest bit, its highest bit or all
        // eight, so damage never adds up.
        std::vector<std::uint8_t> bad = whole;
        bad[i] ^= flip;
        TGifImage gif;
        std::string error;
        if (gif.Decode(bad, error)) {
          for (int f = 0; f < gif.FrameCount(); ++f) {
            // A frame has the canvas's size whatever rectangle the file gives it, and its mask
            // matches, so that y * width + x stays a valid index.
            EXPECT_EQ(gif.Frame(f).Image.Width(), gif.Width());
            EXPECT_EQ(gif.Frame(f).Mask.size(), std::size_t(gif.Width()) * gif.Height());
          }
        } else {
          EXPECT_FALSE(error.empty());
        }
      }
  }
}

TEST(GifImageTest, HostileHeadersAreRefused) {
  // Bytes 6 to 9 hold the canvas's width and height, and bytes 32 to 35 the frame's, two bytes
  // each with the low one first. 65535 x 65535 is 4294836225 pixels, more than a signed 32-bit int
  // can count.
  std::vector<std::uint8_t> huge = TransparentPixelGif;
  huge[6] = huge[7] = huge[8] = huge[9] = 0xFF;  // 65535 x 65535
  std::vector<std::uint8_t> hugeFrame = TransparentPixelGif;
  hugeFrame[32] = hugeFrame[33] = hugeFrame[34] = hugeFrame[35] = 0xFF;  // a 65535 x 65535 frame
  // GIF88a is neither of the format's two signatures, GIF87a and GIF89a.
  const struct {
    const char* What;
    std::vector<std::uint8_t> Bytes;
  } cases[] = {{"huge canvas", huge}, {"huge frame", hugeFrame},
               {"not a GIF", {'G', 'I', 'F', '8', '8', 'a', 1, 0, 1, 0, 0, 0, 0, 0x3B}}};
  for (const auto& c : cases) {
    TGifImage gif;
    std::string error;
    EXPECT_FALSE(gif.Decode(c.Bytes, error)) << c.What;
    EXPECT_FALSE(error.empty()) << c.What;
  }
}

}  // namespace
}  // namespace karvelin
