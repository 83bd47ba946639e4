#include "TGLFreeForm.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <new>
#include <system_error>

#include "EGLLoadError.h"
#include "T3dsChunkWalk.h"
#include "TGLMaterialLibrary.h"
#include "TModelReader.h"
#include "TModelReaderModule.h"

namespace karvelin {

namespace {

// The first chunk of every 3DS file is the main chunk, id 0x4D4D.
constexpr unsigned char c3dsMagic[2] = {0x4D, 0x4D};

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
  const TModelReader* reader = nullptr;
  try {
    reader = &TModelReaderModule::Open();
  } catch (const std::runtime_error& e) {
    throw EGLLoadError(fileName, e.what());
  }
  if (!reader->Reads(ext)) throw EGLLoadError(fileName, "no reader for files of this type");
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

  TModelContents contents;
  std::string why;
  if (!reader->Read(data, ext, std::filesystem::path(fileName).filename().string(), contents, why)) {
    throw EGLLoadError(fileName, why);
  }

  // The file's materials go to the library; a material without a name is
  // named after the file and its place in it.
  std::vector<int> materialIndex(contents.Materials.size(), -1);
  if (FMaterialLibrary) {
    for (std::size_t i = 0; i < contents.Materials.size(); ++i) {
      TGLLibMaterial& m = contents.Materials[i];
      if (m.Name.empty()) m.Name = std::filesystem::path(fileName).stem().string() + "_" + std::to_string(i);
      materialIndex[i] = FMaterialLibrary->Add(m);
    }
  }
  for (TGLMeshObject& mesh : contents.Meshes) {
    for (TGLFaceGroup& group : mesh.FaceGroups) {
      group.MaterialIndex = group.MaterialIndex >= 0 && std::size_t(group.MaterialIndex) < materialIndex.size()
                                ? materialIndex[std::size_t(group.MaterialIndex)]
                                : -1;
    }
  }
  return std::move(contents.Meshes);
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
