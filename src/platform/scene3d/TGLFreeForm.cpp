#include "TGLFreeForm.h"

#include <assimp/Importer.hpp>
#include <assimp/MemoryIOWrapper.h>
#include <assimp/config.h>
#include <assimp/material.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <limits>
#include <new>
#include <system_error>

#include "EGLLoadError.h"
#include "T3dsChunkWalk.h"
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

// The reason for a failed system call, as the system words it, starting in lower case.
std::string Why(int error) {
  std::string why = std::system_category().message(error);
  if (!why.empty()) why[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(why[0])));
  return why;
}

// The whole file, read only if it is a regular file of at most cMaxFileBytes.
std::vector<char> ReadWholeFile(const std::string& fileName) {
  // Not blocking: a FIFO in the file's place must not hold the program up.
  const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    if (errno == ENOENT) throw EGLLoadError(fileName, "file not found");
    throw EGLLoadError(fileName, "cannot open the file: " + Why(errno));
  }
  struct TClose {
    int Fd;
    ~TClose() { ::close(Fd); }
  } closer{fd};
  struct stat status {};
  if (::fstat(fd, &status) != 0) throw EGLLoadError(fileName, "cannot read the file: " + Why(errno));
  if (!S_ISREG(status.st_mode)) throw EGLLoadError(fileName, "not a regular file");
  const std::string tooLarge =
      "file too large (limit " + std::to_string(TGLFreeForm::cMaxFileBytes >> 20) + " MiB)";
  if (std::uintmax_t(status.st_size) > TGLFreeForm::cMaxFileBytes) throw EGLLoadError(fileName, tooLarge);
  if (status.st_size == 0) throw EGLLoadError(fileName, "the file is empty");
  // One byte more than the size, to notice a file that grew meanwhile.
  std::vector<char> data(std::size_t(status.st_size) + 1);
  std::size_t got = 0;
  while (got < data.size()) {
    const ssize_t n = ::read(fd, data.data() + got, data.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw EGLLoadError(fileName, "cannot read the file: " + Why(errno));
    if (n == 0) break;
    got += std::size_t(n);
  }
  if (got > TGLFreeForm::cMaxFileBytes) throw EGLLoadError(fileName, tooLarge);
  data.resize(got);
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
  // Whatever goes wrong inside, the caller gets one EGLLoadError naming the file.
  try {
    FMeshObjects = ReadMeshes(fileName);
  } catch (const EGLLoadError&) {
    throw;
  } catch (const std::bad_alloc&) {
    throw EGLLoadError(fileName, "out of memory");
  } catch (const std::exception& e) {
    throw EGLLoadError(fileName, e.what());
  } catch (...) {
    throw EGLLoadError(fileName, "the reader failed");
  }
}

std::vector<TGLMeshObject> TGLFreeForm::ReadMeshes(const std::string& fileName) {
  const std::string ext = LowerExtension(fileName);
  Assimp::Importer importer;
  if (ext.empty() || !importer.IsExtensionSupported("." + ext)) {
    throw EGLLoadError(fileName, "no reader for files of this type");
  }
  std::vector<char> data = ReadWholeFile(fileName);
  // The reader is the one of the extension: a file named .3ds must be a 3DS
  // file, not whatever another reader could make of its bytes.
  if (ext == "3ds" && (data.size() < 2 || static_cast<unsigned char>(data[0]) != c3dsMagic[0] ||
                       static_cast<unsigned char>(data[1]) != c3dsMagic[1])) {
    throw EGLLoadError(fileName, "not a 3DS file");
  }
  if (ext == "3ds") {
    T3dsChunkWalk walk(data);
    if (!walk.Accepted()) throw EGLLoadError(fileName, walk.Refusal());
    data = walk.ForReader();
  }

  // Normals are worked out afresh: faces meeting at less than the crease angle
  // are shaded smooth (a shaft), sharper edges stay sharp (a box).
  importer.SetPropertyFloat(AI_CONFIG_PP_GSN_MAX_SMOOTHING_ANGLE, cCreaseAngle);
  const unsigned flags = aiProcess_Triangulate | aiProcess_PreTransformVertices |
                         aiProcess_ForceGenNormals | aiProcess_GenSmoothNormals |
                         aiProcess_SortByPType | aiProcess_ValidateDataStructure;
  const aiScene* scene = importer.ReadFileFromMemory(data.data(), data.size(), flags, ext.c_str());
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
  return meshes;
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
