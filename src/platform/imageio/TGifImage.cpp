/*
 * Converts between GIF bytes in memory and lists of full-size masked frames, using giflib.
 * Decoding draws each image of the file over one running canvas, stores a copy of that canvas as
 * the frame, then applies the image's disposal before the next one. Encoding first collects one
 * palette shared by all frames, then writes every frame at full size with the same control block.
 * Both build their result in local variables and hand it over only on success, so a failed decode
 * leaves the object empty and a failed encode leaves the output untouched.
 */
#include "TGifImage.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

namespace karvelin {

namespace {

struct TByteSource {
  std::span<const std::uint8_t> Bytes;
  std::size_t Pos = 0;
};

// giflib treats a short read as the end of the data.
int ReadBytes(GifFileType* gif, GifByteType* to, int n) {
  auto* s = static_cast<TByteSource*>(gif->UserData);
  // Pos never passes the end, so the subtraction cannot wrap; with nothing left this copies and
  // returns 0.
  const std::size_t k = std::min(std::size_t(n), s->Bytes.size() - s->Pos);
  std::memcpy(to, s->Bytes.data() + s->Pos, k);
  s->Pos += k;
  return int(k);
}

int WriteBytes(GifFileType* gif, const GifByteType* from, int n) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
  out->insert(out->end(), from, from + n);
  return n;
}

// Closes the decoder on every way out of Decode, including the early error returns.
struct TDecoderClose {
  void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};
using TDecoder = std::unique_ptr<GifFileType, TDecoderClose>;

struct TEncoderClose {
  void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
};
using TEncoder = std::unique_ptr<GifFileType, TEncoderClose>;

struct TMapFree {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

std::string Reason(int code) {
  // Reading from memory fails only where the bytes run out.
  if (code == D_GIF_ERR_READ_FAILED) return "GIF data truncated";
  // giflib gives null for a code it does not know, and the number is then reported instead.
  const char* text = GifErrorString(code);
  return std::string("GIF: ") + (text ? text : "error " + std::to_string(code));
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
  // For height 10 the passes give 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9: each row exactly
  // once.
  for (int pass = 0; pass < 4; ++pass)
    for (int y = start[pass]; y < height; y += step[pass]) rows.push_back(y);
  return rows;
}

// Reads the extension that begins at the current record; a graphic control
// block sets the disposal and transparency of the next image.
bool ReadExtension(GifFileType* gif, GraphicsControlBlock& control) {
  int code = 0;
  GifByteType* block = nullptr;
  if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) return false;
  // The first byte of a block is its length and the data follow it, hence block[0] and block + 1.
  if (code == GRAPHICS_EXT_FUNC_CODE && block && DGifExtensionToGCB(block[0], block + 1, &control) == GIF_ERROR)
    return false;
  // The remaining sub-blocks must be read even when unused, or the next record would be looked for
  // in the middle of this extension.
  while (block)
    if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) return false;
  return true;
}

}  // namespace

bool TGifImage::Decode(std::span<const std::uint8_t> bytes, std::string& error, TColor background) {
  FWidth = FHeight = 0;
  FFrames.clear();
  // Declared before the decoder, which keeps a pointer to it, and so destroyed after it.
  TByteSource source{bytes};
  int code = 0;
  TDecoder gif(DGifOpen(&source, ReadBytes, &code));
  if (!gif) {
    error = Reason(code);
    return false;
  }
  const int width = gif->SWidth;
  const int height = gif->SHeight;
  // Multiplied in 64 bits, so that a large width and height cannot overflow int and slip under the
  // limit.
  if (width <= 0 || height <= 0 || std::uint64_t(width) * std::uint64_t(height) > MaxPixels) {
    error = "GIF size " + std::to_string(width) + "x" + std::to_string(height) + " is out of range";
    return false;
  }
  auto failed = [&] {
    error = Reason(gif->Error);
    return false;
  };

  TMaskedImage canvas;
  canvas.Image.SetSize(width, height, background);
  // Nothing is opaque until an image draws there, although the pixels already hold the background
  // colour.
  canvas.Mask.assign(std::size_t(width) * height, 0);
  const GraphicsControlBlock noControl{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
  GraphicsControlBlock control = noControl;
  std::uint64_t pixelsSoFar = 0;
  std::vector<TMaskedImage> frames;
  std::vector<GifPixelType> indices;

  for (GifRecordType record = UNDEFINED_RECORD_TYPE; record != TERMINATE_RECORD_TYPE;) {
    if (DGifGetRecordType(gif.get(), &record) == GIF_ERROR) return failed();
    if (record == EXTENSION_RECORD_TYPE) {
      if (!ReadExtension(gif.get(), control)) return failed();
      continue;
    }
    if (record != IMAGE_DESC_RECORD_TYPE) continue;
    if (DGifGetImageDesc(gif.get()) == GIF_ERROR) return failed();
    const GifImageDesc& d = gif->Image;
    // An image's own colour table takes precedence over the one shared by the file.
    const ColorMapObject* table = d.ColorMap ? d.ColorMap : gif->SColorMap;
    if (!table) {
      error = "GIF image has no colour table";
      return false;
    }
    // The limit is checked before the frame's pixels are allocated.
    pixelsSoFar += std::uint64_t(width) * height + std::uint64_t(d.Width) * std::uint64_t(d.Height);
    // The sum runs over the whole file and counts both the stored canvas and the image's own area:
    // a 20x10 image on a 100x100 screen adds 10200.
    if (d.Width <= 0 || d.Height <= 0 || pixelsSoFar > MaxPixels) {
      error = "GIF frames exceed the size limit";
      return false;
    }
    const int left = d.Left;
    const int top = d.Top;
    const int w = d.Width;
    const int h = d.Height;
    indices.assign(std::size_t(w) * h, 0);
    // Lines arrive in file order, and each is stored at its true row, so the drawing below need
    // not know about interlacing.
    for (int row : RowOrder(h, d.Interlace))
      if (DGifGetLine(gif.get(), indices.data() + std::size_t(row) * w, w) == GIF_ERROR) return failed();

    TMaskedImage saved;
    // The copy must be taken before this image is drawn, and is made only when it will be needed.
    if (control.DisposalMode == DISPOSE_PREVIOUS) saved = canvas;
    for (int y = 0; y < h && top + y < height; ++y)
      for (int x = 0; x < w && left + x < width; ++x) {
        const int index = indices[std::size_t(y) * w + x];
        // A transparent pixel leaves both colour and mask as earlier images left them.
        if (index == control.TransparentColor) continue;
        // An index past the table's end is shown black, as most viewers do.
        const TColor c = index < table->ColorCount
                             ? RGB(table->Colors[index].Red, table->Colors[index].Green, table->Colors[index].Blue)
                             : clBlack;
        canvas.Image.SetPixel(left + x, top + y, c);
        canvas.Mask[std::size_t(top + y) * width + left + x] = 1;
      }
    // Stored before disposal, which affects only what the next image is drawn over.
    frames.push_back(canvas);

    if (control.DisposalMode == DISPOSE_BACKGROUND) {
      // Only this image's area is cleared, cut to the canvas because an image may reach past the
      // screen's edge.
      const TRect area = TRect::FromBounds(left, top, w, h).Intersect(canvas.Image.Bounds());
      canvas.Image.Fill(area, background);
      for (int y = area.Top; y < area.Bottom; ++y)
        std::fill_n(canvas.Mask.begin() + std::ptrdiff_t(std::size_t(y) * width + area.Left), area.Right - area.Left, 0);
    } else if (control.DisposalMode == DISPOSE_PREVIOUS) {
      canvas = std::move(saved);
    }
    // A control block applies to one image only; without this the next would inherit its
    // transparency and disposal.
    control = noControl;
  }
  if (frames.empty()) {
    error = "GIF has no image";
    return false;
  }
  FWidth = width;
  FHeight = height;
  FFrames = std::move(frames);
  return true;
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
  std::vector<GifColorType> palette;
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
        // emplace inserts only a colour not yet present, so palette grows in step with the map and
        // each index matches its position.
        if (index.emplace(c, int(palette.size())).second) palette.push_back({RedOf(c), GreenOf(c), BlueOf(c)});
      }
  }
  // The transparent entry comes right after the real colours, so no opaque pixel can share its
  // index.
  const int transparent = anyHole ? int(palette.size()) : NO_TRANSPARENT_COLOR;
  const int entries = int(palette.size()) + (anyHole ? 1 : 0);
  if (entries > 256) {
    error = "GIF palette would need " + std::to_string(entries) + " entries (256 at most)";
    return false;
  }
  // Table sizes are powers of two with at least 2 entries: 5 entries need 3 bits, and the table is
  // filled up to 8.
  int bits = 1;
  while ((1 << bits) < entries) ++bits;
  palette.resize(std::size_t(1) << bits, GifColorType{255, 255, 255});
  const std::unique_ptr<ColorMapObject, TMapFree> map(GifMakeMapObject(1 << bits, palette.data()));

  // Must outlive the encoder, which appends to it even while being closed on an error return.
  std::vector<std::uint8_t> bytes;
  int code = 0;
  TEncoder gif(EGifOpen(&bytes, WriteBytes, &code));
  if (!gif || !map) {
    error = Reason(gif ? E_GIF_ERR_NOT_ENOUGH_MEM : code);
    return false;
  }
  EGifSetGifVersion(gif.get(), true);
  // Each frame replaces the whole picture: with holes in it, the previous
  // frame must be cleared away first (disposal 2), otherwise left (1).
  const GraphicsControlBlock control{anyHole ? DISPOSE_BACKGROUND : DISPOSE_DO_NOT, false, delayCs, transparent};
  GifByteType controlBytes[4];
  EGifGCBToExtension(&control, controlBytes);
  const GifByteType loopForever[] = {1, 0, 0};
  // The chain stops at the first failing call, so gif->Error still describes that failure when it
  // is reported below.
  bool ok = EGifPutScreenDesc(gif.get(), width, height, bits, anyHole ? transparent : 0, map.get()) != GIF_ERROR &&
            EGifPutExtensionLeader(gif.get(), APPLICATION_EXT_FUNC_CODE) != GIF_ERROR &&
            EGifPutExtensionBlock(gif.get(), 11, "NETSCAPE2.0") != GIF_ERROR &&
            EGifPutExtensionBlock(gif.get(), 3, loopForever) != GIF_ERROR &&
            EGifPutExtensionTrailer(gif.get()) != GIF_ERROR;
  std::vector<GifPixelType> row(static_cast<std::size_t>(width));
  for (std::size_t i = 0; ok && i < frames.size(); ++i) {
    const TMaskedImage& f = frames[i];
    ok = EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, 4, controlBytes) != GIF_ERROR &&
         EGifPutImageDesc(gif.get(), 0, 0, width, height, false, nullptr) != GIF_ERROR;
    for (int y = 0; ok && y < height; ++y) {
      // Every opaque colour was entered in the first pass, so at() finds it; the transparent index
      // is used only when a hole exists.
      for (int x = 0; x < width; ++x)
        row[std::size_t(x)] = GifPixelType(f.Opaque(x, y) ? index.at(f.Image.Pixel(x, y)) : transparent);
      ok = EGifPutLine(gif.get(), row.data(), width) != GIF_ERROR;
    }
  }
  if (!ok) {
    error = Reason(gif->Error);
    return false;
  }
  // Closing writes the trailer and frees the encoder either way.
  if (EGifCloseFile(gif.release(), &code) == GIF_ERROR) {
    error = Reason(code);
    return false;
  }
  // Taken only after closing, since the trailer is written then.
  out = std::move(bytes);
  return true;
}

}  // namespace karvelin
