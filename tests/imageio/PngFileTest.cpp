/*
 * Checks TPngFile in memory and on disk. Pictures go through Encode and Decode or Write and Read
 * and must come back equal, while files made by libpng itself test the reader apart from the
 * writer. Bad input has to give a message and leave the output bitmap as it was. For Write the
 * tests also compare the folder before and after, over many kinds of target and with a write that
 * breaks off half-way, so that a lost old picture or a leftover temporary file shows. Each test
 * works in a folder of its own, made by the fixture.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "TPngFile.h"

namespace karvelin {
namespace {

namespace fs = std::filesystem;

// A fixed formula, so two calls with the same size give equal pictures and a test can build its
// expected value anew. The casts wrap at 256: column 37 gives red 259 - 256 = 3.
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
  // Fields not set below must be zero, the library's own state pointer among them.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(w);
  image.height = png_uint_32(h);
  image.format = format;
  // Three bytes an entry, so a 9-byte table counts as 3 colours; without a table the count is 0.
  image.colormap_entries = png_uint_32(colormap.size() / 3);
  // The first call has no buffer and only measures. The second takes size as the room it has and
  // sets it to the bytes written, to which the vector is then cut. The row stride of 0 lets libpng
  // work it out from width and format.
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
  // The folder is named after the running test, so tests do not see each other's files. It is
  // emptied first, as a run that was killed never got to TearDown.
  void SetUp() override {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');  // a parameterised test's name has one
    FDir = fs::temp_directory_path() / ("karvelin_png_" + name);
    fs::remove_all(FDir);
    fs::create_directories(FDir);
  }
  // Runs after a failed ASSERT too. Links are removed themselves, not followed.
  void TearDown() override { fs::remove_all(FDir); }
  // Names directly in the folder, sorted because a directory iterator promises no order. Comparing
  // the full list is what brings a stray temporary file to light.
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
  // Another size and content than the first picture, so a write that left the old file in place
  // could not pass.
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

  // Entries 0, 1 and 2 are red, blue and (10, 20, 30); the samples 2, 0, 1 pick them out of order,
  // so indices taken as positions would show.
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

TEST_F(PngFileTest, GreyReaderTakesEightBitGreyOnly) {
  std::string error;
  TGreyBitmap g;
  ASSERT_TRUE(TPngFile::DecodeGrey(ForeignPng(PNG_FORMAT_GRAY, 3, 2, {0, 17, 255, 34, 51, 68}), g, error)) << error;
  ASSERT_EQ(g.Width(), 3);
  ASSERT_EQ(g.Height(), 2);
  // Samples run row by row: (1, 0) is the second, 17, and (2, 1) is number 1 * 3 + 2 = 5 counted
  // from 0, which is 68.
  EXPECT_EQ(g.Grey(1, 0), 17);
  EXPECT_EQ(g.Grey(2, 1), 68);
  EXPECT_EQ(g.Pixel(2, 0), clWhite);

  std::vector<std::uint8_t> colour;
  ASSERT_TRUE(TPngFile::Encode(Sample(4, 4), colour, error));
  std::vector<std::uint8_t> cut = ForeignPng(PNG_FORMAT_GRAY, 3, 2, {0, 17, 255, 34, 51, 68});
  // The closing IEND chunk takes 12 bytes, so a cut of 20 reaches into the picture data before it.
  cut.resize(cut.size() - 20);
  const struct {
    const char* What;
    std::vector<std::uint8_t> Bytes;
  } refused[] = {{"colour", colour}, {"cut short", cut}, {"not a PNG", {'G', 'I', 'F', '8'}}};
  for (const auto& c : refused) {
    // Grey 7 marks the output: it must still be there after a refusal.
    TGreyBitmap untouched(1, 1, 7);
    error.clear();
    EXPECT_FALSE(TPngFile::DecodeGrey(c.Bytes, untouched, error)) << c.What;
    EXPECT_FALSE(error.empty()) << c.What;
    EXPECT_EQ(untouched.Grey(0, 0), 7) << c.What;
  }
}

TEST_F(PngFileTest, CorruptOrTruncatedDataIsAnError) {
  std::vector<std::uint8_t> good;
  std::string error;
  ASSERT_TRUE(TPngFile::Encode(Sample(64, 64), good, error));

  std::vector<std::uint8_t> badCrc = good;
  // Each PNG chunk carries a checksum, so one changed byte has to be noticed even if the data
  // could still be unpacked.
  badCrc[good.size() / 2] ^= 0x55;
  // The signature is 8 bytes and the header chunk runs from byte 8 to 33, so a cut at 20 ends just
  // after the width, before the height.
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
    // Cleared each time, or a message from the case before would satisfy the check below.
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

  // The target is a folder: refused before anything is written.
  fs::create_directories(FDir / "taken" / "inside");
  error.clear();
  EXPECT_FALSE(TPngFile::Write((FDir / "taken").string(), Sample(4, 4), error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(Listing(), std::vector<std::string>{"taken"});

  // Nothing to write.
  EXPECT_FALSE(TPngFile::Write((FDir / "empty.png").string(), TBitmap(), error));
  EXPECT_EQ(Listing(), std::vector<std::string>{"taken"});
}

// What a folder holds, entry by entry: its kind, and where a link points.
std::map<std::string, std::string> Entries(const fs::path& dir) {
  std::map<std::string, std::string> entries;
  for (const auto& e : fs::directory_iterator(dir)) {
    // symlink_status looks at the entry itself; plain status would follow a link and report its
    // target's kind, or find nothing behind a dangling one. The kind's number is only ever
    // compared with another from the same run.
    const fs::file_status st = fs::symlink_status(e.path());
    std::string what = std::to_string(int(st.type()));
    if (fs::is_symlink(st)) what += " -> " + fs::read_symlink(e.path()).string();
    entries[e.path().filename().string()] = what;
  }
  return entries;
}

// A snapshot's target as it may be found on disk. A target that is not a
// regular file is refused and left as it was; a link is followed and the
// file it names is replaced, the link staying a link.
struct TTarget {
  // Becomes the last part of the test's name, so it must be unique and made of letters and digits.
  const char* Name;
  std::function<bool(const fs::path& dir)> Make;  // false: cannot be made here (skip)
  const char* Picture;                            // the file that must hold the picture; null: refused
  const char* Reason;                             // in the refusal's message
};
// GoogleTest finds this by argument lookup, so it must stay in TTarget's namespace; without it a
// failure would print the struct's raw bytes.
void PrintTo(const TTarget& c, std::ostream* os) { *os << c.Name; }

bool Fifo(const fs::path& p) { return ::mkfifo(p.c_str(), 0644) == 0; }
// The text is stored as given and is later resolved from the link's own folder, not the current
// one. It need not name anything yet, which the loop and the dangling link rely on.
bool Link(const char* to, const fs::path& p) { return ::symlink(to, p.c_str()) == 0; }
// Grey and 2 x 2, so it cannot be mistaken for the samples written over it.
bool OldPicture(const fs::path& p) {
  std::string error;
  return TPngFile::Write(p.string(), TBitmap(2, 2, clGray), error);
}

const TTarget kTargets[] = {
    {"NamedPipe", [](const fs::path& d) { return Fifo(d / "t.png"); }, nullptr, "is a named pipe"},
    {"Folder", [](const fs::path& d) { return fs::create_directory(d / "t.png"); }, nullptr, "is a folder"},
    {"Socket",
     [](const fs::path& d) {
       const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
       sockaddr_un a{};
       a.sun_family = AF_UNIX;
       const std::string path = (d / "t.png").string();
       // The address holds the path in a small fixed array; the path must be shorter than that to
       // leave room for its closing zero, which the copy below includes.
       if (s < 0 || path.size() >= sizeof a.sun_path) return false;
       std::memcpy(a.sun_path, path.c_str(), path.size() + 1);
       // bind creates the socket's entry in the folder, and the entry stays there once the
       // descriptor is closed.
       const bool bound = ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
       ::close(s);
       return bound;
     },
     nullptr, "is a socket"},
    // Copies of /dev/full and /dev/null; making them needs the right to.
    {"FullDevice", [](const fs::path& d) { return ::mknod((d / "t.png").c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0; },
     nullptr, "is a character device"},
    {"NullDevice", [](const fs::path& d) { return ::mknod((d / "t.png").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; },
     nullptr, "is a character device"},
    {"LinkToPipe", [](const fs::path& d) { return Fifo(d / "pipe") && Link("pipe", d / "t.png"); }, nullptr,
     "is a named pipe"},
    {"LinkLoop", [](const fs::path& d) { return Link("u.png", d / "t.png") && Link("t.png", d / "u.png"); },
     nullptr, "Too many levels of symbolic links"},
    {"RegularFile", [](const fs::path& d) { return OldPicture(d / "t.png"); }, "t.png", nullptr},
    {"LinkToFile", [](const fs::path& d) { return OldPicture(d / "real.png") && Link("real.png", d / "t.png"); },
     "real.png", nullptr},
    {"LinkToLinkInSubfolder",
     [](const fs::path& d) {
       // The inner link's text counts from sub and the outer one's from the test folder: t.png
       // leads to sub/l and that to sub/real.png. Resolved from the wrong folder, the picture
       // would land beside t.png instead.
       return fs::create_directory(d / "sub") && OldPicture(d / "sub" / "real.png") &&
              Link("real.png", d / "sub" / "l") && Link("sub/l", d / "t.png");
     },
     "sub/real.png", nullptr},
    {"DanglingLink", [](const fs::path& d) { return Link("new.png", d / "t.png"); }, "new.png", nullptr},
};

class PngTarget : public PngFileTest, public ::testing::WithParamInterface<TTarget> {};

TEST_P(PngTarget, RefusedUnlessARegularFileOrALinkToOne) {
  const TTarget& c = GetParam();
  if (!c.Make(FDir)) GTEST_SKIP() << "cannot make this target here: " << std::strerror(errno);
  const auto before = Entries(FDir);
  // Stays empty when the case makes no subfolder, which the last check uses as its sign to skip.
  const auto beforeSub = fs::exists(FDir / "sub") ? Entries(FDir / "sub") : decltype(before){};
  std::string error;
  const bool written = TPngFile::Write((FDir / "t.png").string(), Sample(6, 5), error);
  if (!c.Picture) {
    EXPECT_FALSE(written);
    EXPECT_NE(error.find(c.Reason), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
    // The same names, kinds and link texts as before: the target was not replaced and nothing was
    // added.
    EXPECT_EQ(Entries(FDir), before);
    return;
  }
  ASSERT_TRUE(written) << error;
  TBitmap back;
  // Reads the file the link should lead to by its own name, so a picture that replaced the link
  // itself would not pass.
  ASSERT_TRUE(TPngFile::Read((FDir / c.Picture).string(), back, error)) << error;
  EXPECT_EQ(back, Sample(6, 5));
  auto after = Entries(FDir);
  // Taken out of both maps, the picture no longer matters to the comparison: new.png is in the
  // later one only. For sub/real.png nothing is erased, since the keys are plain names of this
  // folder; the check of sub below covers that case.
  after.erase(c.Picture);  // a dangling link's file is new
  auto expected = before;
  expected.erase(c.Picture);
  EXPECT_EQ(after, expected) << "links stay links, no temporary file is left";
  if (!beforeSub.empty()) {
    EXPECT_EQ(Entries(FDir / "sub"), beforeSub);
  }
}

// Names each test after its target, ending in /NamedPipe for instance, where the default would be
// a bare index.
INSTANTIATE_TEST_SUITE_P(Kinds, PngTarget, ::testing::ValuesIn(kTargets),
                         [](const auto& p) { return std::string(p.param.Name); });

// A write the file system refuses half-way (here the process's file size
// limit, as a full disk would): the old picture stays, no temporary file is
// left, and the reason is given.
TEST_F(PngFileTest, WriteThatFailsHalfWayLeavesTheOldPicture) {
  const fs::path path = FDir / "pic.png";
  ASSERT_TRUE(OldPicture(path));
  // Carries the message out of the child, whose memory the parent cannot see.
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  // The file size limit is set in a child because it holds for a whole process and, with the hard
  // limit lowered too, could not simply be raised again for the tests that follow.
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    // No file may grow past 100 bytes, less than the picture needs. With SIGXFSZ ignored, the
    // write that would go beyond fails with EFBIG instead of killing the process.
    const rlimit limit{100, 100};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::string error;
    // The child reports 0 when the write failed as wanted. It leaves by _exit, so it does not run
    // the test program's exit handlers or flush output buffers copied by the fork.
    const bool written = TPngFile::Write(path.string(), Sample(64, 64), error);
    (void)!::write(pipeFds[1], error.data(), error.size());
    ::_exit(written ? 1 : 0);
  }
  ::close(pipeFds[1]);
  std::string error;
  char buffer[512];
  // Reads until every writing end is closed. The parent had to close its own first, or read would
  // wait for ever once the child was gone.
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) error.append(buffer, std::size_t(n));
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // WIFEXITED rules out a child ended by a signal, whose status says nothing about the write.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the write must be reported as failed";
  // The message names the path the caller gave, not a temporary one, followed by the system's
  // reason.
  EXPECT_EQ(error, "cannot write " + path.string() + ": " + std::strerror(EFBIG));
  EXPECT_EQ(Listing(), std::vector<std::string>{"pic.png"});
  TBitmap back;
  ASSERT_TRUE(TPngFile::Read(path.string(), back, error)) << error;
  EXPECT_EQ(back, TBitmap(2, 2, clGray));
}

TEST_F(PngFileTest, ReadingAMissingFileIsAnError) {
  TBitmap b;
  std::string error;
  EXPECT_FALSE(TPngFile::Read((FDir / "nothing.png").string(), b, error));
  // The message must say which file could not be read.
  EXPECT_NE(error.find("nothing.png"), std::string::npos);
}

}  // namespace
}  // namespace karvelin
