// Loading model files into meshes: the generated files hold what the generator
// built, and a file that cannot be read gives one clean error and an empty mesh.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "EGLLoadError.h"
#include "PointMachineModels.h"
#include "RelayModels.h"
#include "TGLFreeForm.h"
#include "TGLMaterialLibrary.h"

namespace karvelin {
namespace {

namespace fs = std::filesystem;

const fs::path cModelRoot = KARVELIN_MODEL_ROOT;

struct TGenerated {
  std::string Folder;
  TModel Model;
};

std::vector<TGenerated> AllGenerated() {
  std::vector<TGenerated> all;
  for (TModel& m : PointMachineModels()) all.push_back({"Dvig", std::move(m)});
  for (TModel& m : RelayModels()) all.push_back({"Rele", std::move(m)});
  return all;
}

void PrintTo(const TGenerated& g, std::ostream* os) { *os << g.Folder << "/" << g.Model.FileName; }

class GeneratedFile : public testing::TestWithParam<TGenerated> {};

TEST_P(GeneratedFile, LoadsWithTheGeneratorsGeometryAndMaterials) {
  const TGenerated& g = GetParam();
  TGLMaterialLibrary library;
  TGLFreeForm mesh;
  mesh.SetMaterialLibrary(&library);
  ASSERT_NO_THROW(mesh.LoadFromFile((cModelRoot / g.Folder / g.Model.FileName).string()));

  EXPECT_EQ(mesh.TriangleCount(), g.Model.TriangleCount());
  TVector3 min, max;
  ASSERT_TRUE(mesh.BoundingBox(min, max));
  constexpr double inf = std::numeric_limits<double>::infinity();
  TVector3 wantMin{inf, inf, inf}, wantMax{-inf, -inf, -inf};
  for (const TModelMesh& m : g.Model.Meshes) {
    for (const TVector3& v : m.Vertices) {
      wantMin = {std::min(wantMin.X, v.X), std::min(wantMin.Y, v.Y), std::min(wantMin.Z, v.Z)};
      wantMax = {std::max(wantMax.X, v.X), std::max(wantMax.Y, v.Y), std::max(wantMax.Z, v.Z)};
    }
  }
  // The part's own frame survives the trip through the file (Y up, not Z).
  for (auto [got, want] : {std::pair{min, wantMin}, std::pair{max, wantMax}}) {
    EXPECT_NEAR(got.X, want.X, 1e-3);
    EXPECT_NEAR(got.Y, want.Y, 1e-3);
    EXPECT_NEAR(got.Z, want.Z, 1e-3);
  }

  // Every face group has a material of the library, with the generator's colour.
  std::set<std::tuple<int, int, int>> wanted, got;
  auto key = [](double r, double g_, double b) {
    return std::tuple{int(r * 1000 + 0.5), int(g_ * 1000 + 0.5), int(b * 1000 + 0.5)};
  };
  for (const TModelMaterial& m : g.Model.Materials) wanted.insert(key(m.Diffuse.X, m.Diffuse.Y, m.Diffuse.Z));
  for (const TGLMeshObject& m : mesh.MeshObjects()) {
    ASSERT_EQ(m.Normals.size(), m.Vertices.size());
    for (const TGLFaceGroup& group : m.FaceGroups) {
      ASSERT_GE(group.MaterialIndex, 0);
      const TGLColor& c = library.Material(std::size_t(group.MaterialIndex)).Diffuse;
      got.insert(key(c.R, c.G, c.B));
    }
  }
  EXPECT_EQ(got, wanted);
}

TEST(Generated, EveryPartHasMaterialsOfItsOwn) {
  // The meshes of a view share one library, where a material is known by its
  // name: a name used by two parts would paint both in the first one's colour.
  std::set<std::string> names;
  for (const TGenerated& g : AllGenerated()) {
    for (const TModelMaterial& m : g.Model.Materials) {
      EXPECT_TRUE(names.insert(m.Name).second) << m.Name << " in " << g.Model.FileName;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Files, GeneratedFile, testing::ValuesIn(AllGenerated()),
                         [](const testing::TestParamInfo<TGenerated>& p) {
                           std::string name = p.param.Folder + "_" + p.param.Model.FileName;
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

TEST(Loading, SameFileTwiceSharesItsMaterials) {
  TGLMaterialLibrary library;
  TGLFreeForm left, right;
  left.SetMaterialLibrary(&library);
  right.SetMaterialLibrary(&library);
  const std::string file = (cModelRoot / "Dvig" / "kont_dv.3ds").string();
  left.LoadFromFile(file);
  const std::size_t materials = library.Count();
  right.LoadFromFile(file);
  EXPECT_EQ(library.Count(), materials);
  EXPECT_EQ(left.TriangleCount(), right.TriangleCount());
}

// A scratch folder with broken copies of a model file.
class BrokenFile : public testing::Test {
 protected:
  BrokenFile() {
    Dir = fs::temp_directory_path() /
          ("karvelin_loading_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
           "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(Dir);
    std::ifstream in(cModelRoot / "Dvig" / "os3.3ds", std::ios::binary);
    Good.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  ~BrokenFile() override { fs::remove_all(Dir); }

  std::string Write(const std::string& name, const std::string& bytes) {
    const fs::path p = Dir / name;
    std::ofstream(p, std::ios::binary) << bytes;
    return p.string();
  }

  // Loads into a mesh that held a model before, expecting a clean error.
  void ExpectCleanError(const std::string& file, const char* what) {
    TGLMaterialLibrary library;
    TGLFreeForm mesh;
    mesh.SetMaterialLibrary(&library);
    mesh.LoadFromFile((cModelRoot / "Dvig" / "krug.3ds").string());
    ASSERT_FALSE(mesh.Empty());
    try {
      mesh.LoadFromFile(file);
      ADD_FAILURE() << what << ": no error";
    } catch (const EGLLoadError& e) {
      EXPECT_EQ(e.FileName(), file) << what;
      EXPECT_FALSE(e.Reason().empty()) << what;
      EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << what;
    }
    EXPECT_TRUE(mesh.Empty()) << what;
  }

  fs::path Dir;
  std::string Good;
};

TEST_F(BrokenFile, GivesOneCleanErrorNamingTheFileAndLeavesTheMeshEmpty) {
  std::string flipped = Good;
  for (std::size_t i = 2; i < 6; ++i) flipped[i] = char(0xFF);  // main chunk length
  std::string tail = Good;
  tail.resize(Good.size() / 2);
  const struct { const char* What; std::string File; } cases[] = {
      {"missing", (Dir / "absent.3ds").string()},
      {"empty", Write("empty.3ds", "")},
      {"text", Write("text.3ds", "not a model at all\n")},
      {"header only", Write("header.3ds", Good.substr(0, 6))},
      {"cut in half", Write("half.3ds", tail)},
      {"chunk length out of range", Write("flipped.3ds", flipped)},
      {"a folder", (fs::create_directories(Dir / "dir.3ds"), (Dir / "dir.3ds").string())},
      {"no reader for the type", Write("model.xyzq", Good)},
  };
  for (const auto& c : cases) ExpectCleanError(c.File, c.What);
}

TEST_F(BrokenFile, TheExtensionNotTheContentsChoosesTheReader) {
  // An object file in text form is readable by another reader, but named .3ds
  // it must be read as 3DS, and it is not one.
  ExpectCleanError(Write("triangle.3ds", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n"), "OBJ named 3ds");
}

}  // namespace
}  // namespace karvelin
