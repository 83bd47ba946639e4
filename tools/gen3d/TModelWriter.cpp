/*
 * Converts a model into an Assimp scene and exports it as 3DS. Write copies materials and meshes
 * in their existing order, so the material number stored in a mesh stays a valid index in the
 * scene, then hangs the meshes on a single root node. The materials, meshes and arrays are
 * allocated with new because the Assimp structures that hold them delete them.
 */
#include "TModelWriter.h"

#include <assimp/Exporter.hpp>
#include <assimp/material.h>
#include <assimp/scene.h>

#include <limits>
#include <memory>
#include <stdexcept>

namespace karvelin {

namespace {

// A 3DS mesh counts its vertices and faces in 16 bits.
constexpr std::size_t c3dsMaxVertices = std::numeric_limits<std::uint16_t>::max();
// How much of a surface's colour shows in the light that reaches every face.
constexpr float cAmbientShare = 0.8f;

// The caller takes ownership of the result. AddProperty copies the values, so passing addresses of
// locals is fine. Ambient is derived from diffuse: a red of 0.5 gives an ambient red of 0.4.
aiMaterial* MakeMaterial(const TModelMaterial& m) {
  auto* out = new aiMaterial;
  aiString name(m.Name);
  out->AddProperty(&name, AI_MATKEY_NAME);
  const aiColor3D diffuse(float(m.Diffuse.X), float(m.Diffuse.Y), float(m.Diffuse.Z));
  const aiColor3D ambient(diffuse.r * cAmbientShare, diffuse.g * cAmbientShare,
                         diffuse.b * cAmbientShare);
  const aiColor3D specular(float(m.Specular.X), float(m.Specular.Y), float(m.Specular.Z));
  out->AddProperty(&diffuse, 1, AI_MATKEY_COLOR_DIFFUSE);
  out->AddProperty(&ambient, 1, AI_MATKEY_COLOR_AMBIENT);
  out->AddProperty(&specular, 1, AI_MATKEY_COLOR_SPECULAR);
  out->AddProperty(&m.Shininess, 1, AI_MATKEY_SHININESS);
  const int shading = aiShadingMode_Phong;
  out->AddProperty(&shading, 1, AI_MATKEY_SHADING_MODEL);
  return out;
}

aiMesh* MakeMesh(const TModelMesh& m, const std::string& fileName) {
  // With three vertices to a triangle, as TModelBuilder makes them, the limit of 65535 allows
  // 21845 triangles per material.
  if (m.Vertices.size() > c3dsMaxVertices) {
    throw std::runtime_error(fileName + ": a mesh has too many vertices for 3DS");
  }
  auto* out = new aiMesh;
  out->mMaterialIndex = static_cast<unsigned>(m.Material);
  out->mPrimitiveTypes = aiPrimitiveType_TRIANGLE;
  out->mNumVertices = static_cast<unsigned>(m.Vertices.size());
  out->mVertices = new aiVector3D[out->mNumVertices];
  // For example (1, 2, 3) is stored as (1, -3, 2), which the reader turns back to (1, 2, 3). This
  // is a rotation, not a mirroring, so the winding of the faces stays as it was.
  for (std::size_t i = 0; i < m.Vertices.size(); ++i) {
    const TVector3& v = m.Vertices[i];
    // Y-up to Z-up: the reader's turn (x, y, z) -> (x, z, -y) undoes this.
    out->mVertices[i] = aiVector3D(float(v.X), float(-v.Z), float(v.Y));
  }
  out->mNumFaces = static_cast<unsigned>(m.Indices.size() / 3);
  out->mFaces = new aiFace[out->mNumFaces];
  for (unsigned f = 0; f < out->mNumFaces; ++f) {
    out->mFaces[f].mNumIndices = 3;
    out->mFaces[f].mIndices = new unsigned[3]{m.Indices[3 * f], m.Indices[3 * f + 1],
                                              m.Indices[3 * f + 2]};
  }
  return out;
}

}  // namespace

void TModelWriter::Write(const TModel& model, const std::string& fileName) {
  auto scene = std::make_unique<aiScene>();
  scene->mRootNode = new aiNode(model.FileName);
  scene->mNumMaterials = static_cast<unsigned>(model.Materials.size());
  scene->mMaterials = new aiMaterial*[scene->mNumMaterials];
  for (unsigned i = 0; i < scene->mNumMaterials; ++i) {
    scene->mMaterials[i] = MakeMaterial(model.Materials[i]);
  }
  scene->mNumMeshes = static_cast<unsigned>(model.Meshes.size());
  scene->mMeshes = new aiMesh*[scene->mNumMeshes];
  for (unsigned i = 0; i < scene->mNumMeshes; ++i) {
    scene->mMeshes[i] = MakeMesh(model.Meshes[i], model.FileName);
  }
  // Nodes refer to meshes by index, and a mesh takes its place in the scene only through a node
  // that lists it.
  scene->mRootNode->mNumMeshes = scene->mNumMeshes;
  scene->mRootNode->mMeshes = new unsigned[scene->mNumMeshes];
  for (unsigned i = 0; i < scene->mNumMeshes; ++i) scene->mRootNode->mMeshes[i] = i;

  Assimp::Exporter exporter;
  // The "3ds" id selects the format, not the file's extension, so the caller can write to a .tmp
  // name and rename it afterwards. Export reports failure by its return code, which becomes an
  // exception here.
  if (exporter.Export(scene.get(), "3ds", fileName) != AI_SUCCESS) {
    throw std::runtime_error(fileName + ": " + exporter.GetErrorString());
  }
}

}  // namespace karvelin
