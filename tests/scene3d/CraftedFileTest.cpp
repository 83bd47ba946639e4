// Model files made to hurt the reader: each gives its one clean error before
// the reader sees it, or loads when it stays within the limits; the walk that
// refuses them stops early, whatever the file's size; and a file that cannot be
// opened says why.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "EGLLoadError.h"
#include "T3dsChunkWalk.h"
#include "TCrafted3ds.h"
#include "TGLFreeForm.h"
#include "TGLMaterialLibrary.h"

namespace karvelin {
namespace {

namespace fs = std::filesystem;

const fs::path cModelRoot = KARVELIN_MODEL_ROOT;

// A scratch folder of this test's own.
class Scratch : public testing::Test {
 protected:
  Scratch() {
    Dir = fs::temp_directory_path() /
          ("karvelin_crafted_" + std::to_string(getpid()) + "_" +
           testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(Dir);
  }
  ~Scratch() override { fs::remove_all(Dir); }

  // The reason the load gives, or "loaded".
  static std::string Load(const fs::path& file) {
    TGLMaterialLibrary library;
    TGLFreeForm mesh;
    mesh.SetMaterialLibrary(&library);
    try {
      mesh.LoadFromFile(file.string());
    } catch (const EGLLoadError& e) {
      EXPECT_EQ(e.FileName(), file.string());
      EXPECT_TRUE(mesh.Empty());
      return e.Reason();
    }
    EXPECT_FALSE(mesh.Empty());
    return "loaded";
  }

  static std::string LoadAsNobody(const fs::path& file) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(pipeFds[0]);
      constexpr unsigned cNobody = 65534;
      if (::setgid(cNobody) != 0 || ::setuid(cNobody) != 0) ::_exit(1);
      std::string reason = "loaded";
      try {
        TGLFreeForm().LoadFromFile(file.string());
      } catch (const EGLLoadError& e) {
        reason = e.Reason();
      }
      const bool written = ::write(pipeFds[1], reason.data(), reason.size()) == ssize_t(reason.size());
      ::_exit(written ? 0 : 1);
    }
    ::close(pipeFds[1]);
    std::string reason;
    char buffer[256];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) reason.append(buffer, std::size_t(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return reason;
  }

  fs::path Dir;
};

struct TCraftedCase {
  const char* Kind;
  std::size_t N;
  const char* Expected;
};

void PrintTo(const TCraftedCase& c, std::ostream* os) { *os << c.Kind << " " << c.N; }

class CraftedFile : public Scratch, public testing::WithParamInterface<TCraftedCase> {};

TEST_P(CraftedFile, GivesItsErrorOrLoads) {
  const TCraftedCase& c = GetParam();
  const TCrafted3ds::TFile f = TCrafted3ds::Make(c.Kind, c.N);
  const fs::path file = Dir / "model.3ds";
  TCrafted3ds::Write(f, file.string());
  EXPECT_EQ(Load(file), c.Expected);
  EXPECT_EQ(f.Expected.empty() ? "loaded" : f.Expected, c.Expected) << "the generator's own expectation";
}

constexpr const char* cLoaded = "loaded";
constexpr const char* cSlowShading =
    "working out the shading would take too long (more than 8000000 vertex comparisons)";

INSTANTIATE_TEST_SUITE_P(
    Kinds, CraftedFile,
    testing::Values(
        TCraftedCase{"keyframer-chain", 16, cLoaded},
        TCraftedCase{"keyframer-chain", 17, "keyframer section too deep (limit 16 levels)"},
        TCraftedCase{"keyframer-wide", 64, cLoaded},
        TCraftedCase{"keyframer-wide", 65, "keyframer section has too many nodes (limit 64)"},
        TCraftedCase{"materials", 64, cLoaded},
        TCraftedCase{"materials", 65, "too many materials (limit 64)"},
        TCraftedCase{"objects", 64, cLoaded},
        TCraftedCase{"objects", 65, "too many objects (limit 64)"},
        TCraftedCase{"faces", 2000, cLoaded},
        TCraftedCase{"faces", 32769, "too many faces (limit 32768)"},
        TCraftedCase{"flat-layout", 300, cLoaded},
        TCraftedCase{"flat-layout", 1000, cSlowShading},
        TCraftedCase{"colour-chain", 100, cLoaded},
        TCraftedCase{"colour-chain", 5000, "too many chunks (limit 4096)"},
        TCraftedCase{"trailing-chunks", 1, "data after the end of the model"},
        TCraftedCase{"declared-length", 0, cLoaded},
        TCraftedCase{"declared-length", 11, "a chunk runs past the end of the chunk that holds it"},
        TCraftedCase{"declared-length", 1000000, "a chunk runs past the end of the file"},
        TCraftedCase{"list-past-chunk", 3, cLoaded},
        TCraftedCase{"list-past-chunk", 65535, "a list runs past the end of its chunk"},
        TCraftedCase{"face-index", 2, cLoaded},
        TCraftedCase{"face-index", 3, "a face refers to a vertex that does not exist"},
        TCraftedCase{"not-numbers", 1, "vertex coordinates are not numbers"},
        TCraftedCase{"huge-file", TGLFreeForm::cMaxFileBytes + 1, "file too large (limit 8 MiB)"}),
    [](const testing::TestParamInfo<TCraftedCase>& p) {
      std::string name = std::string(p.param.Kind) + "_" + std::to_string(p.param.N);
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

// The keyframer chain that overflowed the stack, at its size, and other
// attacks at a fraction of theirs: the walk reads a few hundred chunks of each
// and no more, however long the file.
TEST(CraftedAttack, TheWalkStopsAtTheLimitWhateverTheFilesSize) {
  const struct {
    const char* Kind;
    std::size_t N;
    std::size_t MaxChunks;
  } cases[] = {
      {"keyframer-chain", 20000, 60},   {"keyframer-wide", 5000, 160},
      {"materials", 5000, 4 * 65 + 20}, {"objects", 5000, 5 * 65 + 20},
      {"trailing-chunks", 20000, 30},
  };
  for (const auto& c : cases) {
    const TCrafted3ds::TFile f = TCrafted3ds::Make(c.Kind, c.N);
    const T3dsChunkWalk walk(f.Bytes);
    EXPECT_EQ(walk.Refusal(), f.Expected) << c.Kind;
    EXPECT_LE(walk.Chunks(), c.MaxChunks) << c.Kind;
  }
}

// Our own models stay far inside every limit: the smoothing of the largest
// compares a fortieth of what is allowed, and the walk cuts out nothing but
// the keyframer section.
TEST(GeneratedModel, WalkAcceptsItWithRoomToSpare) {
  for (const char* name : {"Dvig/Dvig.3ds", "Dvig/os3.3ds", "Rele/rel.3ds", "Rele/kont.3ds"}) {
    std::ifstream in(cModelRoot / name, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const T3dsChunkWalk walk(bytes);
    ASSERT_TRUE(walk.Accepted()) << name << ": " << walk.Refusal();
    EXPECT_LE(walk.SmoothingComparisons(), T3dsChunkWalk::cMaxSmoothingComparisons / 20) << name;
    EXPECT_LE(walk.Chunks(), T3dsChunkWalk::cMaxChunks / 20) << name;
    EXPECT_LT(walk.ForReader().size(), bytes.size()) << name;
    EXPECT_EQ(T3dsChunkWalk(walk.ForReader()).ForReader(), walk.ForReader()) << name;
  }
}

TEST_F(Scratch, AFileThatCannotBeOpenedSaysWhy) {
  const fs::path loop = Dir / "loop.3ds";
  fs::create_symlink(loop, loop);
  EXPECT_EQ(Load(loop), "cannot open the file: too many levels of symbolic links");

  // A FIFO is refused at once, not waited on.
  const fs::path fifo = Dir / "fifo.3ds";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(Load(fifo), "not a regular file");

  // Root may read any file: the load is then made by a child process that has
  // given root up.
  const fs::path locked = Dir / "locked.3ds";
  TCrafted3ds::Write(TCrafted3ds::Make("faces", 1), locked.string());
  fs::permissions(locked, fs::perms::none);
  EXPECT_EQ(::geteuid() == 0 ? LoadAsNobody(locked) : Load(locked), "cannot open the file: permission denied");
}

}  // namespace
}  // namespace karvelin
