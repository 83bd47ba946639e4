#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "TPngFile.h"

namespace karvelin {
namespace {

namespace fs = std::filesystem;

TBitmap Sample(int w, int h) {
  TBitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.SetPixel(x, y, RGB(std::uint8_t(x * 7), std::uint8_t(y * 13), std::uint8_t(x ^ y)));
  return b;
}

// PNG bytes in a format of libpng's choosing, written by libpng itself, so the
// reader is checked against pictures it did not write.
std::vector<std::uint8_t> ForeignPng(std::uint32_t format, int w, int h, const std::vector<std::uint8_t>& samples,
                                     const std::vector<std::uint8_t>& colormap = {}) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(w);
  image.height = png_uint_32(h);
  image.format = format;
  image.colormap_entries = png_uint_32(colormap.size() / 3);
  png_alloc_size_t size = 0;
  EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, samples.data(), 0,
                                        colormap.empty() ? nullptr : colormap.data()));
  std::vector<std::uint8_t> bytes(size);
  EXPECT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, samples.data(), 0,
                                        colormap.empty() ? nullptr : colormap.data()));
  bytes.resize(size);
  return bytes;
}

class PngFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FDir = fs::temp_directory_path() /
           ("karvelin_png_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(FDir);
    fs::create_directories(FDir);
  }
  void TearDown() override { fs::remove_all(FDir); }
  std::vector<std::string> Listing() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(FDir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  fs::path FDir;
};

TEST_F(PngFileTest, RoundTripThroughMemoryAndFile) {
  const TBitmap original = Sample(37, 23);
  std::string error;
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(TPngFile::Encode(original, bytes, error)) << error;
  TBitmap fromMemory;
  ASSERT_TRUE(TPngFile::Decode(bytes, fromMemory, error)) << error;
  EXPECT_EQ(fromMemory, original);

  const std::string path = (FDir / "pic.png").string();
  ASSERT_TRUE(TPngFile::Write(path, original, error)) << error;
  TBitmap fromFile;
  ASSERT_TRUE(TPngFile::Read(path, fromFile, error)) << error;
  EXPECT_EQ(fromFile, original);
  EXPECT_EQ(Listing(), std::vector<std::string>{"pic.png"});
}

TEST_F(PngFileTest, WriteReplacesAnExistingPicture) {
  const std::string path = (FDir / "pic.png").string();
  std::string error;
  ASSERT_TRUE(TPngFile::Write(path, Sample(5, 5), error)) << error;
  ASSERT_TRUE(TPngFile::Write(path, TBitmap(3, 2, clLime), error)) << error;
  TBitmap back;
  ASSERT_TRUE(TPngFile::Read(path, back, error)) << error;
  EXPECT_EQ(back, TBitmap(3, 2, clLime));
  EXPECT_EQ(Listing(), std::vector<std::string>{"pic.png"});
}

TEST_F(PngFileTest, ReadsGreyPaletteAndAlphaPictures) {
  std::string error;
  TBitmap b;

  ASSERT_TRUE(TPngFile::Decode(ForeignPng(PNG_FORMAT_GRAY, 3, 1, {0, 128, 255}), b, error)) << error;
  EXPECT_EQ(b.Pixel(0, 0), RGB(0, 0, 0));
  EXPECT_EQ(b.Pixel(1, 0), RGB(128, 128, 128));
  EXPECT_EQ(b.Pixel(2, 0), RGB(255, 255, 255));

  const std::vector<std::uint8_t> palette = {255, 0, 0, 0, 0, 255, 10, 20, 30};
  ASSERT_TRUE(TPngFile::Decode(ForeignPng(PNG_FORMAT_RGB_COLORMAP, 3, 1, {2, 0, 1}, palette), b, error))
      << error;
  EXPECT_EQ(b.Pixel(0, 0), RGB(10, 20, 30));
  EXPECT_EQ(b.Pixel(1, 0), RGB(255, 0, 0));
  EXPECT_EQ(b.Pixel(2, 0), RGB(0, 0, 255));

  // Transparent pixels come out white, opaque ones keep their colour.
  ASSERT_TRUE(TPngFile::Decode(ForeignPng(PNG_FORMAT_RGBA, 2, 1, {0, 0, 0, 0, 0, 200, 0, 255}), b, error))
      << error;
  EXPECT_EQ(b.Pixel(0, 0), clWhite);
  EXPECT_EQ(b.Pixel(1, 0), RGB(0, 200, 0));
}

TEST_F(PngFileTest, CorruptOrTruncatedDataIsAnError) {
  std::vector<std::uint8_t> good;
  std::string error;
  ASSERT_TRUE(TPngFile::Encode(Sample(64, 64), good, error));

  std::vector<std::uint8_t> badCrc = good;
  badCrc[good.size() / 2] ^= 0x55;
  const struct {
    const char* What;
    std::vector<std::uint8_t> Bytes;
  } cases[] = {
      {"empty", {}},
      {"not a PNG", {'G', 'I', 'F', '8', '9', 'a', 0, 0}},
      {"signature only", std::vector<std::uint8_t>(good.begin(), good.begin() + 8)},
      {"cut in the header", std::vector<std::uint8_t>(good.begin(), good.begin() + 20)},
      {"cut in the data", std::vector<std::uint8_t>(good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2))},
      {"damaged data", badCrc},
  };
  for (const auto& c : cases) {
    TBitmap untouched(2, 2, clLime);
    error.clear();
    EXPECT_FALSE(TPngFile::Decode(c.Bytes, untouched, error)) << c.What;
    EXPECT_FALSE(error.empty()) << c.What;
    EXPECT_EQ(error.find('\n'), std::string::npos) << c.What;
    EXPECT_EQ(untouched, TBitmap(2, 2, clLime)) << c.What;
  }
}

TEST_F(PngFileTest, FailedWriteLeavesNoFile) {
  std::string error;
  // A folder that does not exist: not even the temporary file can be made.
  EXPECT_FALSE(TPngFile::Write((FDir / "missing" / "pic.png").string(), Sample(4, 4), error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(Listing().empty());

  // The target is a folder: the temporary file is written, then the rename
  // fails, and the temporary file must go again.
  fs::create_directories(FDir / "taken" / "inside");
  error.clear();
  EXPECT_FALSE(TPngFile::Write((FDir / "taken").string(), Sample(4, 4), error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(Listing(), std::vector<std::string>{"taken"});

  // Nothing to write.
  EXPECT_FALSE(TPngFile::Write((FDir / "empty.png").string(), TBitmap(), error));
  EXPECT_EQ(Listing(), std::vector<std::string>{"taken"});
}

TEST_F(PngFileTest, ReadingAMissingFileIsAnError) {
  TBitmap b;
  std::string error;
  EXPECT_FALSE(TPngFile::Read((FDir / "nothing.png").string(), b, error));
  EXPECT_NE(error.find("nothing.png"), std::string::npos);
}

}  // namespace
}  // namespace karvelin
