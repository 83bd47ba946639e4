#include "TGLFreeForm.h"

#include <assimp/Importer.hpp>
#include <assimp/MemoryIOWrapper.h>
#include <assimp/config.h>
#include <assimp/material.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "EGLLoadError.h"
#include "TGLMaterialLibrary.h"

namespace karvelin {

namespace {

// The first chunk of every 3DS file is the main chunk, id 0x4D4D.
constexpr unsigned char c3dsMagic[2] = {0x4D, 0x4D};
constexpr float cCreaseAngle = 40.0f;  // degrees

std::string LowerExtension(const std::string& fileName) {
  std::string ext = std::filesystem::path(fileName).extension().string();
  if (!ext.empty() && ext.front() == '.') ext.erase(0, 1);
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext;
}

std::vector<char> ReadWholeFile(const std::string& fileName) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status status = fs::status(fileName, ec);
  if (!fs::exists(status)) throw EGLLoadError(fileName, "file not found");
  if (!fs::is_regular_file(status)) throw EGLLoadError(fileName, "not a regular file");
  std::ifstream in(fileName, std::ios::binary);
  if (!in) throw EGLLoadError(fileName, "cannot open the file");
  std::vector<char> data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) throw EGLLoadError(fileName, "cannot read the file");
  if (data.empty()) throw EGLLoadError(fileName, "the file is empty");
  return data;
}

TGLColor ColorOf(const aiMaterial& m, const char* key, unsigned type, unsigned index,
                 const TGLColor& fallback) {
  aiColor4D c;
  if (m.Get(key, type, index, c) != AI_SUCCESS) return fallback;
  auto unit = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; };
  return {unit(c.r), unit(c.g), unit(c.b), 1};
}

TGLLibMaterial MaterialOf(const aiMaterial& m, const std::string& fallbackName) {
  TGLLibMaterial out;
  aiString name;
  out.Name = m.Get(AI_MATKEY_NAME, name) == AI_SUCCESS && name.length > 0 ? name.C_Str()
                                                                          : fallbackName;
  out.Diffuse = ColorOf(m, AI_MATKEY_COLOR_DIFFUSE, out.Diffuse);
  out.Ambient = ColorOf(m, AI_MATKEY_COLOR_AMBIENT, out.Ambient);
  out.Specular = ColorOf(m, AI_MATKEY_COLOR_SPECULAR, out.Specular);
  out.Emission = ColorOf(m, AI_MATKEY_COLOR_EMISSIVE, out.Emission);
  float shininess = 0;
  if (m.Get(AI_MATKEY_SHININESS, shininess) == AI_SUCCESS && std::isfinite(shininess)) {
    out.Shininess = std::clamp(shininess, 0.0f, 128.0f);
  }
  float opacity = 1;
  if (m.Get(AI_MATKEY_OPACITY, opacity) == AI_SUCCESS && std::isfinite(opacity)) {
    out.Diffuse.A = std::clamp(opacity, 0.0f, 1.0f);
  }
  return out;
}

bool Finite(const aiVector3D& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

void TGLFreeForm::LoadFromFile(const std::string& fileName) {
  Clear();
  const std::string ext = LowerExtension(fileName);
  Assimp::Importer importer;
  if (ext.empty() || !importer.IsExtensionSupported("." + ext)) {
    throw EGLLoadError(fileName, "no reader for files of this type");
  }
  const std::vector<char> data = ReadWholeFile(fileName);
  // The reader is the one of the extension: a file named .3ds must be a 3DS
  // file, not whatever another reader could make of its bytes.
  if (ext == "3ds" && (data.size() < 2 || static_cast<unsigned char>(data[0]) != c3dsMagic[0] ||
                       static_cast<unsigned char>(data[1]) != c3dsMagic[1])) {
    throw EGLLoadError(fileName, "not a 3DS file");
  }

  // Normals are worked out afresh: faces meeting at less than the crease angle
  // are shaded smooth (a shaft), sharper edges stay sharp (a box).
  importer.SetPropertyFloat(AI_CONFIG_PP_GSN_MAX_SMOOTHING_ANGLE, cCreaseAngle);
  const unsigned flags = aiProcess_Triangulate | aiProcess_PreTransformVertices |
                         aiProcess_ForceGenNormals | aiProcess_GenSmoothNormals |
                         aiProcess_SortByPType | aiProcess_ValidateDataStructure;
  const aiScene* scene = nullptr;
  try {
    scene = importer.ReadFileFromMemory(data.data(), data.size(), flags, ext.c_str());
  } catch (const std::exception& e) {
    throw EGLLoadError(fileName, e.what());
  }
  if (!scene) {
    std::string why = importer.GetErrorString();
    // The reader knows the bytes under a made-up name; say which file it was.
    const std::string memoryName = std::string(AI_MEMORYIO_MAGIC_FILENAME) + "." + ext;
    for (std::size_t at; (at = why.find(memoryName)) != std::string::npos;) {
      why.replace(at, memoryName.size(), std::filesystem::path(fileName).filename().string());
    }
    throw EGLLoadError(fileName, why.empty() ? "the file could not be read" : why);
  }

  std::vector<int> materialIndex(scene->mNumMaterials, -1);
  if (FMaterialLibrary) {
    for (unsigned i = 0; i < scene->mNumMaterials; ++i) {
      const std::string fallback = std::filesystem::path(fileName).stem().string() + "_" +
                                   std::to_string(i);
      materialIndex[i] = FMaterialLibrary->Add(MaterialOf(*scene->mMaterials[i], fallback));
    }
  }

  std::vector<TGLMeshObject> meshes;
  for (unsigned i = 0; i < scene->mNumMeshes; ++i) {
    const aiMesh& in = *scene->mMeshes[i];
    if (!(in.mPrimitiveTypes & aiPrimitiveType_TRIANGLE) || in.mNumVertices == 0) continue;
    TGLMeshObject out;
    out.Name = in.mName.C_Str();
    out.Vertices.reserve(in.mNumVertices);
    out.Normals.reserve(in.mNumVertices);
    for (unsigned v = 0; v < in.mNumVertices; ++v) {
      const aiVector3D& p = in.mVertices[v];
      if (!Finite(p)) throw EGLLoadError(fileName, "vertex coordinates are not numbers");
      out.Vertices.push_back({p.x, p.y, p.z});
      aiVector3D n = in.mNormals && Finite(in.mNormals[v]) ? in.mNormals[v] : aiVector3D(0, 0, 1);
      out.Normals.push_back({n.x, n.y, n.z});
    }
    TGLFaceGroup group;
    group.MaterialIndex =
        in.mMaterialIndex < materialIndex.size() ? materialIndex[in.mMaterialIndex] : -1;
    for (unsigned f = 0; f < in.mNumFaces; ++f) {
      const aiFace& face = in.mFaces[f];
      if (face.mNumIndices != 3) continue;
      for (unsigned k = 0; k < 3; ++k) {
        if (face.mIndices[k] >= in.mNumVertices) {
          throw EGLLoadError(fileName, "a face refers to a vertex that does not exist");
        }
        group.Indices.push_back(face.mIndices[k]);
      }
    }
    if (group.Indices.empty()) continue;
    out.FaceGroups.push_back(std::move(group));
    meshes.push_back(std::move(out));
  }
  FMeshObjects = std::move(meshes);
}

std::size_t TGLFreeForm::TriangleCount() const {
  std::size_t n = 0;
  for (const TGLMeshObject& m : FMeshObjects) {
    for (const TGLFaceGroup& g : m.FaceGroups) n += g.Indices.size() / 3;
  }
  return n;
}

bool TGLFreeForm::BoundingBox(TVector3& min, TVector3& max) const {
  constexpr double inf = std::numeric_limits<double>::infinity();
  min = {inf, inf, inf};
  max = {-inf, -inf, -inf};
  bool any = false;
  for (const TGLMeshObject& m : FMeshObjects) {
    for (const TVector3f& v : m.Vertices) {
      min = {std::min(min.X, double(v.X)), std::min(min.Y, double(v.Y)), std::min(min.Z, double(v.Z))};
      max = {std::max(max.X, double(v.X)), std::max(max.Y, double(v.Y)), std::max(max.Z, double(v.Z))};
      any = true;
    }
  }
  return any;
}

}  // namespace karvelin
