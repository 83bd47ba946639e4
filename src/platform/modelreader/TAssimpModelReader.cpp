/*
 * Reads a 3D model from memory with assimp and copies its materials and triangles into structures
 * that do not depend on the assimp scene. The constructor fetches the list of extensions that is
 * later searched to tell whether a format is read. A read makes its own importer, runs the
 * post-processing, converts the scene and turns a failure into a reason with empty contents. The C
 * function at the end hands out one shared reader.
 */
#include "TAssimpModelReader.h"

#include <assimp/Importer.hpp>
#include <assimp/MemoryIOWrapper.h>
#include <assimp/config.h>
#include <assimp/material.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <new>
#include <stdexcept>

namespace karvelin {

namespace {

constexpr float cCreaseAngle = 40.0f;  // degrees

// A file the reader took but whose contents we cannot use.
struct TUnusable {
  const char* Reason;
};

// The AI_MATKEY macros expand to the three arguments key, type and index. A missing colour gives
// the fallback; a found one of (1.7, NaN, -0.2) becomes (1, 0, 0) with alpha 1.
TGLColor ColorOf(const aiMaterial& m, const char* key, unsigned type, unsigned index,
                 const TGLColor& fallback) {
  aiColor4D c;
  if (m.Get(key, type, index, c) != AI_SUCCESS) return fallback;
  auto unit = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; };
  return {unit(c.r), unit(c.g), unit(c.b), 1};
}

TGLLibMaterial MaterialOf(const aiMaterial& m) {
  TGLLibMaterial out;
  aiString name;
  if (m.Get(AI_MATKEY_NAME, name) == AI_SUCCESS) out.Name = name.C_Str();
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
    // Has to follow the diffuse colour, since that assignment replaces the alpha as well.
    out.Diffuse.A = std::clamp(opacity, 0.0f, 1.0f);
  }
  return out;
}

bool Finite(const aiVector3D& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

void Convert(const aiScene& scene, TModelContents& out) {
  // Every material is kept, in order, so the meshes' material indices stay valid.
  for (unsigned i = 0; i < scene.mNumMaterials; ++i) out.Materials.push_back(MaterialOf(*scene.mMaterials[i]));
  for (unsigned i = 0; i < scene.mNumMeshes; ++i) {
    const aiMesh& in = *scene.mMeshes[i];
    if (!(in.mPrimitiveTypes & aiPrimitiveType_TRIANGLE) || in.mNumVertices == 0) continue;
    TGLMeshObject mesh;
    mesh.Name = in.mName.C_Str();
    mesh.Vertices.reserve(in.mNumVertices);
    mesh.Normals.reserve(in.mNumVertices);
    for (unsigned v = 0; v < in.mNumVertices; ++v) {
      const aiVector3D& p = in.mVertices[v];
      if (!Finite(p)) throw TUnusable{"vertex coordinates are not numbers"};
      mesh.Vertices.push_back({p.x, p.y, p.z});
      // A normal is stored for every vertex, so both lists stay the same length; (0, 0, 1) stands
      // in for a missing or non-finite one.
      const aiVector3D n = in.mNormals && Finite(in.mNormals[v]) ? in.mNormals[v] : aiVector3D(0, 0, 1);
      mesh.Normals.push_back({n.x, n.y, n.z});
    }
    TGLFaceGroup group;
    group.MaterialIndex = in.mMaterialIndex < scene.mNumMaterials ? int(in.mMaterialIndex) : -1;
    for (unsigned f = 0; f < in.mNumFaces; ++f) {
      const aiFace& face = in.mFaces[f];
      if (face.mNumIndices != 3) continue;
      for (unsigned k = 0; k < 3; ++k) {
        // Throwing gives up the whole model; Read then clears the materials and meshes already
        // added.
        if (face.mIndices[k] >= in.mNumVertices) throw TUnusable{"a face refers to a vertex that does not exist"};
        group.Indices.push_back(face.mIndices[k]);
      }
    }
    if (group.Indices.empty()) continue;
    mesh.FaceGroups.push_back(std::move(group));
    out.Meshes.push_back(std::move(mesh));
  }
}

bool ReadScene(const std::vector<char>& bytes, const std::string& extension,
               const std::string& shownName, TModelContents& out, std::string& error) {
  Assimp::Importer importer;
  // Normals are worked out afresh: faces meeting at less than the crease angle
  // are shaded smooth (a shaft), sharper edges stay sharp (a box).
  importer.SetPropertyFloat(AI_CONFIG_PP_GSN_MAX_SMOOTHING_ANGLE, cCreaseAngle);
  // PreTransformVertices applies the node transforms to the vertices, so Convert can walk the
  // meshes without the node tree. ForceGenNormals lets the smoothing step replace normals the file
  // brought along.
  const unsigned flags = aiProcess_Triangulate | aiProcess_PreTransformVertices |
                         aiProcess_ForceGenNormals | aiProcess_GenSmoothNormals |
                         aiProcess_SortByPType | aiProcess_ValidateDataStructure;
  const aiScene* scene = importer.ReadFileFromMemory(bytes.data(), bytes.size(), flags, extension.c_str());
  if (!scene) {
    error = importer.GetErrorString();
    // The reader knows the bytes under a made-up name; say which file it was.
    const std::string memoryName = std::string(AI_MEMORYIO_MAGIC_FILENAME) + "." + extension;
    for (std::size_t at; (at = error.find(memoryName)) != std::string::npos;) {
      error.replace(at, memoryName.size(), shownName);
    }
    if (error.empty()) error = "the file could not be read";
    return false;
  }
  // The importer owns the scene and frees it on return, so Convert has to copy all it needs.
  Convert(*scene, out);
  return true;
}

}  // namespace

TAssimpModelReader::TAssimpModelReader() {
  try {
    Assimp::Importer().GetExtensionList(FExtensions);
    std::transform(FExtensions.begin(), FExtensions.end(), FExtensions.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    // Ends the last entry like the others, since Reads searches for the extension with its
    // semicolon.
    FExtensions += ';';
  } catch (...) {
    FExtensions.clear();  // reads nothing
  }
}

// Expects a lower-case extension without a dot. "obj" is found as "*.obj;", while "ob" is not
// found in that entry. The separators are refused because "3ds;*.obj" could otherwise match across
// two entries.
bool TAssimpModelReader::Reads(const std::string& extension) const {
  return !extension.empty() && extension.find_first_of("*.;") == std::string::npos &&
         FExtensions.find("*." + extension + ";") != std::string::npos;
}

bool TAssimpModelReader::Read(const std::vector<char>& bytes, const std::string& extension,
                              const std::string& shownName, TModelContents& out,
                              std::string& error) const {
  out = {};
  // Whatever goes wrong inside stays inside: the caller gets a reason.
  try {
    if (ReadScene(bytes, extension, shownName, out, error)) return true;
  } catch (const TUnusable& u) {
    error = u.Reason;
  } catch (const std::bad_alloc&) {
    error = "out of memory";
  } catch (const std::exception& e) {
    error = e.what();
  } catch (...) {
    error = "the reader failed";
  }
  out = {};
  return false;
}

}  // namespace karvelin

// C linkage keeps the name unmangled, and the visibility attribute exports it even where symbols
// are hidden by default. The reader is built on the first call and stays owned by this function;
// callers must not delete it.
extern "C" __attribute__((visibility("default"))) const karvelin::TModelReader* karvelin_model_reader_v1() {
  static const karvelin::TAssimpModelReader reader;
  return &reader;
}
