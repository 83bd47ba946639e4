#include "TGifImage.h"

#include <array>
#include <map>
#include <unordered_map>

namespace karvelin {

namespace {

constexpr int MaxCodes = 4096;
constexpr int MaxCodeBits = 12;

// Raised inside the decoder and turned into Decode's error text.
struct TGifFault {
  std::string Reason;
};

class TByteReader {
 public:
  explicit TByteReader(std::span<const std::uint8_t> bytes) : FBytes(bytes) {}

  std::uint8_t U8() {
    Need(1);
    return FBytes[FPos++];
  }
  int U16() {
    const int lo = U8();
    return lo | (U8() << 8);
  }
  std::span<const std::uint8_t> Take(std::size_t n) {
    Need(n);
    auto s = FBytes.subspan(FPos, n);
    FPos += n;
    return s;
  }
  // A chain of sub-blocks (length byte, data), ended by a zero length.
  std::vector<std::uint8_t> SubBlocks() {
    std::vector<std::uint8_t> data;
    for (std::uint8_t n = U8(); n != 0; n = U8()) {
      auto block = Take(n);
      data.insert(data.end(), block.begin(), block.end());
    }
    return data;
  }
  void SkipSubBlocks() {
    for (std::uint8_t n = U8(); n != 0; n = U8()) Take(n);
  }

 private:
  void Need(std::size_t n) const {
    if (FBytes.size() - FPos < n) throw TGifFault{"GIF data truncated at byte " + std::to_string(FPos)};
  }
  std::span<const std::uint8_t> FBytes;
  std::size_t FPos = 0;
};

std::vector<TColor> ReadColourTable(TByteReader& in, int sizeField) {
  const int count = 1 << ((sizeField & 7) + 1);
  auto raw = in.Take(std::size_t(count) * 3);
  std::vector<TColor> table(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) table[std::size_t(i)] = RGB(raw[3 * i], raw[3 * i + 1], raw[3 * i + 2]);
  return table;
}

// Decodes the LZW stream of one image into `count` colour indices. Pixels
// the stream does not reach keep the value `missing`. Every code either
// consumes input or is refused, and string expansion follows prefixes that
// strictly decrease, so a hostile stream cannot loop.
std::vector<int> DecodeLzw(const std::vector<std::uint8_t>& data, int minCodeSize, std::size_t count,
                           int missing) {
  if (minCodeSize < 1 || minCodeSize > MaxCodeBits - 1)
    throw TGifFault{"GIF LZW code size " + std::to_string(minCodeSize) + " is out of range"};
  std::vector<int> out(count, missing);
  std::array<std::uint16_t, MaxCodes> prefix{};
  std::array<std::uint8_t, MaxCodes> suffix{};
  std::array<std::uint8_t, MaxCodes> first{};
  std::array<std::uint8_t, MaxCodes> stack{};
  const int clear = 1 << minCodeSize;
  const int eoi = clear + 1;
  for (int i = 0; i < clear; ++i) {
    suffix[std::size_t(i)] = std::uint8_t(i);
    first[std::size_t(i)] = std::uint8_t(i);
  }
  int codeSize = minCodeSize + 1;
  int next = clear + 2;
  int prev = -1;
  std::size_t written = 0;
  std::size_t bitPos = 0;
  const std::size_t totalBits = data.size() * 8;

  while (written < count && bitPos + std::size_t(codeSize) <= totalBits) {
    int code = 0;
    for (int b = 0; b < codeSize; ++b, ++bitPos)
      code |= ((data[bitPos >> 3] >> (bitPos & 7)) & 1) << b;
    if (code == clear) {
      codeSize = minCodeSize + 1;
      next = clear + 2;
      prev = -1;
      continue;
    }
    if (code == eoi) break;
    if (prev < 0) {
      if (code >= clear) throw TGifFault{"GIF LZW stream starts with an undefined code"};
      out[written++] = code;
      prev = code;
      continue;
    }
    if (code > next || (code == next && next >= MaxCodes))
      throw TGifFault{"GIF LZW stream has an undefined code"};
    // Expand the string of `code` (or of prev + first(prev) for the code
    // being defined right now) onto the stack, last character first.
    int depth = 0;
    int c = code;
    if (code == next) {
      stack[std::size_t(depth++)] = first[std::size_t(prev)];
      c = prev;
    }
    while (c >= clear) {
      stack[std::size_t(depth++)] = suffix[std::size_t(c)];
      c = prefix[std::size_t(c)];
    }
    stack[std::size_t(depth++)] = std::uint8_t(c);
    while (depth > 0 && written < count) out[written++] = stack[std::size_t(--depth)];
    if (next < MaxCodes) {
      prefix[std::size_t(next)] = std::uint16_t(prev);
      suffix[std::size_t(next)] = std::uint8_t(c);
      first[std::size_t(next)] = first[std::size_t(prev)];
      ++next;
      if (next == (1 << codeSize) && codeSize < MaxCodeBits) ++codeSize;
    }
    prev = code;
  }
  return out;
}

// Row order of an interlaced image: every 8th row from 0, every 8th from 4,
// every 4th from 2, every 2nd from 1.
std::vector<int> RowOrder(int height, bool interlaced) {
  std::vector<int> rows;
  rows.reserve(std::size_t(height));
  if (!interlaced) {
    for (int y = 0; y < height; ++y) rows.push_back(y);
    return rows;
  }
  constexpr int start[] = {0, 4, 2, 1};
  constexpr int step[] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass)
    for (int y = start[pass]; y < height; y += step[pass]) rows.push_back(y);
  return rows;
}

class TLzwBitWriter {
 public:
  void Put(int code, int bits) {
    FAcc |= std::uint32_t(code) << FCount;
    FCount += bits;
    while (FCount >= 8) {
      FBytes.push_back(std::uint8_t(FAcc & 0xFF));
      FAcc >>= 8;
      FCount -= 8;
    }
  }
  std::vector<std::uint8_t> Finish() {
    if (FCount > 0) FBytes.push_back(std::uint8_t(FAcc & 0xFF));
    FAcc = 0;
    FCount = 0;
    return std::move(FBytes);
  }

 private:
  std::vector<std::uint8_t> FBytes;
  std::uint32_t FAcc = 0;
  int FCount = 0;
};

int BitLength(int v) {
  int n = 0;
  while (v > 0) {
    ++n;
    v >>= 1;
  }
  return n;
}

// The decoder reads each code with as many bits as its own next free code
// needs, and it runs one definition behind the encoder; hence next - 1.
std::vector<std::uint8_t> EncodeLzw(const std::vector<std::uint8_t>& pixels, int minCodeSize) {
  const int clear = 1 << minCodeSize;
  const int eoi = clear + 1;
  TLzwBitWriter out;
  std::unordered_map<std::uint32_t, int> dict;
  int next = clear + 2;
  auto width = [&] { return std::min(MaxCodeBits, std::max(minCodeSize + 1, BitLength(next - 1))); };
  out.Put(clear, minCodeSize + 1);
  if (pixels.empty()) {
    out.Put(eoi, minCodeSize + 1);
    return out.Finish();
  }
  int prefix = pixels[0];
  for (std::size_t i = 1; i < pixels.size(); ++i) {
    const int k = pixels[i];
    const std::uint32_t key = (std::uint32_t(prefix) << 8) | std::uint32_t(k);
    if (auto it = dict.find(key); it != dict.end()) {
      prefix = it->second;
      continue;
    }
    out.Put(prefix, width());
    if (next < MaxCodes) {
      dict.emplace(key, next++);
    } else {
      out.Put(clear, width());
      dict.clear();
      next = clear + 2;
    }
    prefix = k;
  }
  out.Put(prefix, width());
  // The decoder defines one more code on reading that last one.
  if (next < MaxCodes) ++next;
  out.Put(eoi, width());
  return out.Finish();
}

void PutU16(std::vector<std::uint8_t>& out, int v) {
  out.push_back(std::uint8_t(v & 0xFF));
  out.push_back(std::uint8_t((v >> 8) & 0xFF));
}

}  // namespace

bool TGifImage::Decode(std::span<const std::uint8_t> bytes, std::string& error, TColor background) {
  FWidth = FHeight = 0;
  FFrames.clear();
  try {
    TByteReader in(bytes);
    auto sig = in.Take(6);
    const std::string signature(sig.begin(), sig.end());
    if (signature != "GIF87a" && signature != "GIF89a") throw TGifFault{"not a GIF file"};
    const int width = in.U16();
    const int height = in.U16();
    const int packed = in.U8();
    in.U8();  // background colour index: we compose over `background` instead
    in.U8();  // pixel aspect ratio
    if (width == 0 || height == 0 || std::uint64_t(width) * std::uint64_t(height) > MaxPixels)
      throw TGifFault{"GIF size " + std::to_string(width) + "x" + std::to_string(height) +
                      " is out of range"};
    std::vector<TColor> global;
    if (packed & 0x80) global = ReadColourTable(in, packed);

    TMaskedImage canvas;
    canvas.Image.SetSize(width, height, background);
    canvas.Mask.assign(std::size_t(width) * height, 0);
    int disposal = 0;
    int transparent = -1;
    std::uint64_t pixelsSoFar = 0;
    std::vector<TMaskedImage> frames;

    for (;;) {
      const std::uint8_t block = in.U8();
      if (block == 0x3B) break;
      if (block == 0x21) {
        const std::uint8_t label = in.U8();
        if (label == 0xF9) {
          auto data = in.SubBlocks();
          if (data.size() < 4) throw TGifFault{"GIF graphic control block too short"};
          disposal = (data[0] >> 2) & 7;
          transparent = (data[0] & 1) ? data[3] : -1;
        } else {
          in.SkipSubBlocks();
        }
        continue;
      }
      if (block != 0x2C) throw TGifFault{"GIF has an unknown block type " + std::to_string(block)};

      const int left = in.U16();
      const int top = in.U16();
      const int w = in.U16();
      const int h = in.U16();
      const int imagePacked = in.U8();
      std::vector<TColor> local;
      if (imagePacked & 0x80) local = ReadColourTable(in, imagePacked);
      const std::vector<TColor>& table = local.empty() ? global : local;
      if (table.empty()) throw TGifFault{"GIF image has no colour table"};
      const int minCodeSize = in.U8();
      const std::vector<std::uint8_t> data = in.SubBlocks();

      pixelsSoFar += std::uint64_t(width) * height + std::uint64_t(w) * h;
      if (pixelsSoFar > MaxPixels) throw TGifFault{"GIF frames exceed the size limit"};
      const std::vector<int> indices = DecodeLzw(data, minCodeSize, std::size_t(w) * h, -1);

      TMaskedImage saved;
      if (disposal == 3) saved = canvas;
      const std::vector<int> rows = RowOrder(h, (imagePacked & 0x40) != 0);
      for (int r = 0; r < h; ++r) {
        const int y = top + rows[std::size_t(r)];
        if (y >= height) continue;
        for (int x = 0; x < w; ++x) {
          const int index = indices[std::size_t(r) * w + x];
          if (index < 0 || index == transparent || left + x >= width) continue;
          // An index past the table's end is shown black, as most viewers do.
          const TColor c = std::size_t(index) < table.size() ? table[std::size_t(index)] : clBlack;
          canvas.Image.SetPixel(left + x, y, c);
          canvas.Mask[std::size_t(y) * width + left + x] = 1;
        }
      }
      frames.push_back(canvas);

      if (disposal == 2) {
        const TRect area = TRect::FromBounds(left, top, w, h).Intersect(canvas.Image.Bounds());
        canvas.Image.Fill(area, background);
        for (int y = area.Top; y < area.Bottom; ++y)
          for (int x = area.Left; x < area.Right; ++x) canvas.Mask[std::size_t(y) * width + x] = 0;
      } else if (disposal == 3) {
        canvas = std::move(saved);
      }
      disposal = 0;
      transparent = -1;
    }
    if (frames.empty()) throw TGifFault{"GIF has no image"};
    FWidth = width;
    FHeight = height;
    FFrames = std::move(frames);
    return true;
  } catch (const TGifFault& fault) {
    error = fault.Reason;
    return false;
  }
}

bool TGifImage::Encode(const std::vector<TMaskedImage>& frames, std::vector<std::uint8_t>& out,
                       std::string& error, int delayCs) {
  if (frames.empty()) {
    error = "no frames to encode";
    return false;
  }
  const int width = frames[0].Image.Width();
  const int height = frames[0].Image.Height();
  if (width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF) {
    error = "GIF frame size is out of range";
    return false;
  }
  // Palette in order of first appearance, so the output is the same every run.
  std::map<TColor, int> index;
  std::vector<TColor> palette;
  bool anyHole = false;
  for (const TMaskedImage& f : frames) {
    if (f.Image.Width() != width || f.Image.Height() != height ||
        f.Mask.size() != std::size_t(width) * height) {
      error = "GIF frames differ in size";
      return false;
    }
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        if (!f.Opaque(x, y)) {
          anyHole = true;
          continue;
        }
        const TColor c = f.Image.Pixel(x, y);
        if (index.emplace(c, int(palette.size())).second) palette.push_back(c);
      }
  }
  const int transparent = anyHole ? int(palette.size()) : -1;
  const int entries = int(palette.size()) + (anyHole ? 1 : 0);
  if (entries > 256) {
    error = "GIF palette would need " + std::to_string(entries) + " entries (256 at most)";
    return false;
  }
  int bits = 1;
  while ((1 << bits) < entries) ++bits;
  const int minCodeSize = std::max(2, bits);

  std::vector<std::uint8_t> gif = {'G', 'I', 'F', '8', '9', 'a'};
  PutU16(gif, width);
  PutU16(gif, height);
  gif.push_back(std::uint8_t(0x80 | ((bits - 1) << 4) | (bits - 1)));
  gif.push_back(std::uint8_t(anyHole ? transparent : 0));
  gif.push_back(0);
  for (int i = 0; i < (1 << bits); ++i) {
    const TColor c = i < int(palette.size()) ? palette[std::size_t(i)] : clWhite;
    gif.push_back(RedOf(c));
    gif.push_back(GreenOf(c));
    gif.push_back(BlueOf(c));
  }
  const std::uint8_t loop[] = {0x21, 0xFF, 0x0B, 'N', 'E', 'T', 'S', 'C', 'A', 'P',
                               'E',  '2',  '.',  '0', 0x03, 0x01, 0x00, 0x00, 0x00};
  gif.insert(gif.end(), std::begin(loop), std::end(loop));

  for (const TMaskedImage& f : frames) {
    // Each frame replaces the whole picture: with holes in it, the previous
    // frame must be cleared away first (disposal 2), otherwise left (1).
    gif.insert(gif.end(), {0x21, 0xF9, 0x04});
    gif.push_back(std::uint8_t(anyHole ? (2 << 2) | 1 : (1 << 2)));
    PutU16(gif, delayCs);
    gif.push_back(std::uint8_t(anyHole ? transparent : 0));
    gif.push_back(0);
    gif.push_back(0x2C);
    PutU16(gif, 0);
    PutU16(gif, 0);
    PutU16(gif, width);
    PutU16(gif, height);
    gif.push_back(0);
    std::vector<std::uint8_t> pixels(std::size_t(width) * height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        pixels[std::size_t(y) * width + x] =
            std::uint8_t(f.Opaque(x, y) ? index.at(f.Image.Pixel(x, y)) : transparent);
    gif.push_back(std::uint8_t(minCodeSize));
    const std::vector<std::uint8_t> lzw = EncodeLzw(pixels, minCodeSize);
    for (std::size_t pos = 0; pos < lzw.size(); pos += 255) {
      const std::size_t n = std::min<std::size_t>(255, lzw.size() - pos);
      gif.push_back(std::uint8_t(n));
      gif.insert(gif.end(), lzw.begin() + std::ptrdiff_t(pos), lzw.begin() + std::ptrdiff_t(pos + n));
    }
    gif.push_back(0);
  }
  gif.push_back(0x3B);
  out = std::move(gif);
  return true;
}

}  // namespace karvelin
