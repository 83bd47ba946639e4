/*
 * Converts between PNG bytes or files and bitmaps with libpng. Decoding to colour first tries a
 * row-by-row reader for opaque 8-bit pictures and, when that one declines, starts again from the
 * same bytes with libpng's simplified png_image reader. Encoding packs the pixels into RGB triples
 * for the simplified writer. Results are built in local objects and moved to the caller at the
 * end, so a failure leaves the caller's picture as it was.
 */
#include "TPngFile.h"

#include <png.h>
#include <setjmp.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "TFileReplace.h"

namespace karvelin {

namespace {

// png_image keeps its own allocations until it is freed; this makes sure it is
// on every path out.
struct TPngImageGuard {
  png_image Image;
  TPngImageGuard() {
    std::memset(&Image, 0, sizeof Image);
    Image.version = PNG_IMAGE_VERSION;
  }
  ~TPngImageGuard() { png_image_free(&Image); }
  // A copy would hold the same internal libpng pointer and free it a second time.
  TPngImageGuard(const TPngImageGuard&) = delete;
  TPngImageGuard& operator=(const TPngImageGuard&) = delete;
};

// The unread rest of the input: Data moves forward by as much as Left shrinks. The bytes are
// borrowed and must outlive the read.
struct TMemoryReader {
  const std::uint8_t* Data;
  std::size_t Left;
};

void ReadFromMemory(png_structp png, png_bytep data, png_size_t length) {
  auto* r = static_cast<TMemoryReader*>(png_get_io_ptr(png));
  // png_error does not return, so the copy below runs only when enough bytes are left: with 3 left
  // and 8 asked for, the read ends here.
  if (length > r->Left) png_error(png, "truncated");
  std::memcpy(data, r->Data, length);
  r->Data += length;
  r->Left -= length;
}

// Without a handler of its own libpng prints warnings to stderr.
void QuietWarning(png_structp, png_const_charp) {}

// libpng's error, kept for the caller's message.
void KeptError(png_structp png, png_const_charp message) {
  *static_cast<std::string*>(png_get_error_ptr(png)) = message;
  // libpng does not allow an error handler to return; this lands in the setjmp branch of
  // ReadPlain8.
  png_longjmp(png, 1);
}

// Reads a plain 8-bit picture without transparency, grey (or, with
// `colourToo`, RGB), row by row: `make(w, h, channels)` makes the
// destination, `rowBuffer(y)` gives the buffer row y is read into and
// `rowDone(y)` is called once it is there. The built-in circuit sheet comes
// this way: the simplified reader would take every pixel through its colour
// management. Returns false with the reason in `why` for a picture of
// another kind or anything that goes wrong.
template <class TMake, class TRowBuffer, class TRowDone>
bool ReadPlain8(std::span<const std::uint8_t> bytes, std::uint64_t maxPixels, bool colourToo, std::string& why,
                TMake make, TRowBuffer rowBuffer, TRowDone rowDone) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &why, KeptError, QuietWarning);
  if (!png) {
    why = "PNG reader could not be made";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  TMemoryReader reader{bytes.data(), bytes.size()};
  // setjmp gives 0 when first reached and non-zero when a later libpng call fails and jumps back,
  // so this branch also cleans up after libpng errors raised further down. Without an info
  // structure `why` is still empty and the reason becomes "out of memory".
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    why = "PNG data unreadable: " + (why.empty() ? std::string("out of memory") : why);
    return false;
  }
  png_set_read_fn(png, &reader, ReadFromMemory);
  png_read_info(png, info);
  const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
  const int type = png_get_color_type(png, info);
  // A tRNS chunk would make some pixels transparent, and an interlaced picture needs several
  // passes over its rows, which the single loop below does not make.
  if (png_get_bit_depth(png, info) != 8 ||
      !(type == PNG_COLOR_TYPE_GRAY || (colourToo && type == PNG_COLOR_TYPE_RGB)) ||
      png_get_valid(png, info, PNG_INFO_tRNS) || png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) {
    png_destroy_read_struct(&png, &info, nullptr);
    why = colourToo ? "not a plain 8-bit picture" : "not an 8-bit grey picture";
    return false;
  }
  // The product is taken in 64 bits: 65536 x 65536 would wrap to 0 in 32 bits and pass as small.
  // With both sides at least 1, the callers' limit of 2^26 also keeps each side within int.
  if (w == 0 || h == 0 || std::uint64_t(w) * h > maxPixels) {
    png_destroy_read_struct(&png, &info, nullptr);
    why = "PNG picture size out of range";
    return false;
  }
  make(int(w), int(h), type == PNG_COLOR_TYPE_GRAY ? 1 : 3);
  for (png_uint_32 y = 0; y < h; ++y) {
    png_read_row(png, rowBuffer(int(y)), nullptr);
    rowDone(int(y));
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

// Plain 8-bit grey or colour pictures straight into the bitmap; false for
// any other kind, which the general reader then decodes or refuses.
bool DecodeOpaque8(std::span<const std::uint8_t> bytes, TBitmap& out, std::uint64_t maxPixels) {
  // The reason is dropped because Decode tries the general reader next, and that one reports its
  // own.
  std::string ignored;
  std::vector<std::uint8_t> row;
  int channels = 0;
  TBitmap result;
  const bool read = ReadPlain8(
      bytes, maxPixels, true, ignored,
      [&](int w, int h, int c) {
        channels = c;
        row.resize(std::size_t(w) * c);
        result.SetSize(w, h);
      },
      [&](int) { return row.data(); },
      [&](int y) {
        std::uint32_t* dst = result.Scanline(y);
        const std::uint8_t* src = row.data();
        if (channels == 1)
          for (int x = 0; x < result.Width(); ++x) dst[x] = 0xFF000000u | RGB(src[x], src[x], src[x]);
        else
          for (int x = 0; x < result.Width(); ++x, src += 3) dst[x] = 0xFF000000u | RGB(src[0], src[1], src[2]);
      });
  // A failure midway leaves `result` partly filled, so it is handed over only after the last row.
  if (read) out = std::move(result);
  return read;
}

std::string LibpngReason(const png_image& image, const char* fallback) {
  return image.message[0] != '\0' ? std::string(image.message) : std::string(fallback);
}

// Rows follow each other without padding, which is what the row stride of 0 in Encode means. In a
// 3x2 picture pixel (1,1) starts at byte (1 * 3 + 1) * 3 = 12 of 18. The top byte of each pixel is
// dropped.
std::vector<std::uint8_t> ToRgbRows(const TBitmap& bitmap) {
  std::vector<std::uint8_t> rgb(std::size_t(bitmap.Width()) * bitmap.Height() * 3);
  std::size_t k = 0;
  for (int y = 0; y < bitmap.Height(); ++y) {
    const std::uint32_t* row = bitmap.Scanline(y);
    for (int x = 0; x < bitmap.Width(); ++x) {
      rgb[k++] = RedOf(row[x]);
      rgb[k++] = GreenOf(row[x]);
      rgb[k++] = BlueOf(row[x]);
    }
  }
  return rgb;
}

void FillRgbImage(png_image& image, const TBitmap& bitmap) {
  image.width = png_uint_32(bitmap.Width());
  image.height = png_uint_32(bitmap.Height());
  image.format = PNG_FORMAT_RGB;
}

}  // namespace

bool TPngFile::DecodeGrey(std::span<const std::uint8_t> bytes, TGreyBitmap& out, std::string& error) {
  // The rows go straight into the picture: nothing to convert.
  TGreyBitmap result;
  std::string why;
  if (!ReadPlain8(
          bytes, MaxPixels, false, why, [&](int w, int h, int) { result = TGreyBitmap(w, h); },
          [&](int y) { return result.Scanline(y); }, [](int) {})) {
    error = why;
    return false;
  }
  out = std::move(result);
  return true;
}

bool TPngFile::Decode(std::span<const std::uint8_t> bytes, TBitmap& out, std::string& error) {
  if (bytes.empty()) {
    error = "PNG data is empty";
    return false;
  }
  if (DecodeOpaque8(bytes, out, MaxPixels)) return true;
  TPngImageGuard guard;
  png_image& image = guard.Image;
  // Only the header is parsed here; `bytes` must stay in place until the finishing call reads the
  // pixels.
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    error = "PNG header unreadable: " + LibpngReason(image, "not a PNG");
    return false;
  }
  if (image.width == 0 || image.height == 0 ||
      std::uint64_t(image.width) * image.height > MaxPixels) {
    error = "PNG size " + std::to_string(image.width) + "x" + std::to_string(image.height) +
            " is out of range";
    return false;
  }
  // A grey picture without alpha is read as grey: asking libpng to turn it
  // into colour costs it a gamma-correct conversion of every pixel.
  const bool grey = (image.format & (PNG_FORMAT_FLAG_COLOR | PNG_FORMAT_FLAG_ALPHA)) == 0;
  // PNG_IMAGE_SIZE below works from this format, so it has to be set first: a 10x10 picture takes
  // 100 bytes as grey and 300 as RGB.
  image.format = grey ? PNG_FORMAT_GRAY : PNG_FORMAT_RGB;
  const int channels = grey ? 1 : 3;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
  png_color white{255, 255, 255};
  // White is what libpng blends transparent pixels with, as the output format has no alpha.
  if (!png_image_finish_read(&image, &white, pixels.data(), 0, nullptr)) {
    error = "PNG data corrupt: " + LibpngReason(image, "decoding failed");
    return false;
  }
  TBitmap result(int(image.width), int(image.height));
  std::size_t k = 0;
  for (int y = 0; y < result.Height(); ++y) {
    std::uint32_t* row = result.Scanline(y);
    for (int x = 0; x < result.Width(); ++x, k += std::size_t(channels)) {
      const std::uint8_t r = pixels[k];
      row[x] = grey ? 0xFF000000u | RGB(r, r, r) : 0xFF000000u | RGB(r, pixels[k + 1], pixels[k + 2]);
    }
  }
  out = std::move(result);
  return true;
}

bool TPngFile::Encode(const TBitmap& bitmap, std::vector<std::uint8_t>& out, std::string& error) {
  if (bitmap.Empty()) {
    error = "cannot encode an empty picture as PNG";
    return false;
  }
  TPngImageGuard guard;
  png_image& image = guard.Image;
  FillRgbImage(image, bitmap);
  const std::vector<std::uint8_t> rgb = ToRgbRows(bitmap);
  png_alloc_size_t size = 0;
  // With no buffer the call only works out the size needed. The second call writes the data and
  // puts the length really used into `size`, to which the buffer is then cut.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr)) {
    error = "PNG encoding failed: " + LibpngReason(image, "size query failed");
    return false;
  }
  std::vector<std::uint8_t> bytes(size);
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgb.data(), 0, nullptr)) {
    error = "PNG encoding failed: " + LibpngReason(image, "write failed");
    return false;
  }
  bytes.resize(size);
  out = std::move(bytes);
  return true;
}

bool TPngFile::Read(const std::string& path, TBitmap& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path + ": " + std::strerror(errno);
    return false;
  }
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
  if (in.bad()) {
    error = "cannot read " + path;
    return false;
  }
  if (!Decode(bytes, out, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

bool TPngFile::Write(const std::string& path, const TBitmap& bitmap, std::string& error) {
  std::vector<std::uint8_t> bytes;
  // The target is touched only after the encoding has succeeded.
  return Encode(bitmap, bytes, error) && TFileReplace::Write(path, bytes, error);
}

}  // namespace karvelin
