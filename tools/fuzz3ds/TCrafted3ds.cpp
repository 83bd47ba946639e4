/*
 * Builds 3DS files as byte strings and pairs each with the exact error text its load must give, or
 * an empty text when it must load. The byte helpers feed a writer that nests finished chunks
 * inside their parents and counts them. Make picks a layout by kind name, then compares the size
 * asked for with the limits of T3dsChunkWalk and TGLFreeForm to settle the expected answer, so a
 * changed limit moves the answer with it. Attacks and AtTheLimits are lists of Make calls, and
 * Write puts one result on disk.
 */
#include "TCrafted3ds.h"

#include <array>
#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "T3dsChunkWalk.h"
#include "TGLFreeForm.h"

namespace karvelin {

namespace {

using TVertex = std::array<float, 3>;
using TFace = std::array<std::uint16_t, 3>;
using W = T3dsChunkWalk;

constexpr std::size_t cMaxVerticesPerMesh = 65535;  // a 3DS mesh counts them in 16 bits

// Low byte first, and bits above the sixteenth are dropped: 0x3D3E becomes the bytes 3E 3D.
std::string U16(unsigned v) { return {char(v & 0xFF), char(v >> 8 & 0xFF)}; }
std::string U32(std::uint32_t v) { return U16(v & 0xFFFF) + U16(v >> 16); }
// Copies the bit pattern instead of converting the value, so an infinity reaches the file intact.
// 1.0f is 0x3F800000, written 00 00 80 3F.
std::string F32(float v) { return U32(std::bit_cast<std::uint32_t>(v)); }
std::string Z(const std::string& s) { return s + '\0'; }

// Writes chunks and counts them, as the walk counts the headers it reads.
struct TWriter {
  // Grows with each Chunk call, even if the returned string is thrown away. It equals the chunks
  // in the file only when one writer serves one file and each built string is used once.
  std::size_t Chunks = 0;

  // The length field covers the 6-byte header as well as the body, so an empty chunk declares 6
  // and one holding a float declares 10. Children must be complete before their parent, as its
  // length is taken from the finished body.
  std::string Chunk(unsigned id, const std::string& body) {
    ++Chunks;
    return U16(id) + U32(static_cast<std::uint32_t>(6 + body.size())) + body;
  }
  // beforeColour goes inside the 0xA020 chunk, ahead of the colour chunk. It must consist of whole
  // chunks for the nesting to stay readable.
  std::string Material(const std::string& name, const std::string& beforeColour = "") {
    return Chunk(0xAFFF, Chunk(0xA000, Z(name)) +
                             Chunk(0xA020, beforeColour + Chunk(0x0010, F32(0.5f) + F32(0.5f) + F32(0.5f))));
  }
  // declaredVertices replaces only the count written ahead of the vertex list; the vertices
  // themselves and the enclosing chunk lengths stay true. 0 means the real count.
  std::string Object(const std::string& name, const std::vector<TVertex>& vertices,
                     const std::vector<TFace>& faces, const std::string& material,
                     std::size_t declaredVertices = 0) {
    std::string v = U16(unsigned(declaredVertices ? declaredVertices : vertices.size()));
    for (const TVertex& p : vertices) v += F32(p[0]) + F32(p[1]) + F32(p[2]);
    // The face list carries a nested 0x4130 chunk that names the material and lists the faces
    // using it. Here that is every face, by index from 0.
    std::string f = U16(unsigned(faces.size())), used = Z(material) + U16(unsigned(faces.size()));
    for (std::size_t i = 0; i < faces.size(); ++i) {
      f += U16(faces[i][0]) + U16(faces[i][1]) + U16(faces[i][2]) + U16(0);
      used += U16(unsigned(i));
    }
    return Chunk(0x4000, Z(name) + Chunk(0x4100, Chunk(0x4110, v) + Chunk(0x4120, f + Chunk(0x4130, used))));
  }
  std::string Triangle(const std::string& name, const std::string& material) {
    return Object(name, {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}, {{0, 1, 2}}, material);
  }
  // An empty keyframer leaves the 0xB000 chunk out altogether, so it adds nothing to the chunk
  // count either.
  std::string Model(const std::string& editor, const std::string& keyframer = "") {
    return Chunk(0x4D4D, Chunk(0x0002, U32(3)) +
                             Chunk(0x3D3D, Chunk(0x3D3E, U32(3)) + editor + Chunk(0x0100, F32(1))) +
                             (keyframer.empty() ? "" : Chunk(0xB000, keyframer)));
  }
  // A keyframer node for an object, at a level of the hierarchy (1: under the root).
  std::string Node(const std::string& name, unsigned level) {
    // The stored level starts at 0, so level must be at least 1: a node under the root is written
    // as 0, its child as 1.
    return Chunk(0xB002, Chunk(0xB010, Z(name) + U16(0) + U16(0) + U16(level - 1)));
  }
};

// Objects of separate unit triangles, n faces in all, one at each point of a
// cubic lattice, as a real model's surfaces spread through its box.
std::string SpreadFaces(TWriter& w, std::size_t n) {
  // The added 1 makes up for the fraction cut off, so side cubed exceeds n and z stays inside the
  // cube too. For 150000 faces the cube root is about 53.1 and side is 54.
  const std::size_t side = std::size_t(std::cbrt(double(n))) + 1;
  std::string objects;
  for (std::size_t first = 0, object = 0; first < n; ++object) {
    // Three vertices a face allow 21845 faces in one object, so 150000 faces make six full objects
    // and a seventh of 18930.
    const std::size_t count = std::min(n - first, cMaxVerticesPerMesh / 3);
    std::vector<TVertex> vertices;
    std::vector<TFace> faces;
    for (std::size_t i = 0; i < count; ++i) {
      // The lattice position runs on across objects, so no two triangles share a place, while the
      // vertex indexes below restart at 0 in each object. The step of 4 leaves a gap between
      // triangles whose short sides are 1 long.
      const std::size_t k = first + i;
      const float x = float(k % side) * 4, y = float(k / side % side) * 4, z = float(k / side / side) * 4;
      vertices.push_back({x, y, z});
      vertices.push_back({x + 1, y, z});
      vertices.push_back({x, y + 1, z});
      faces.push_back({std::uint16_t(3 * i), std::uint16_t(3 * i + 1), std::uint16_t(3 * i + 2)});
    }
    objects += w.Object("part" + std::to_string(object), vertices, faces, "mat");
    first += count;
  }
  return w.Material("mat") + objects;
}

// n triangles with vertices of their own, all in the plane through the origin
// across the reader's sort direction, a unit apart.
std::string FlatFaces(TWriter& w, std::size_t n) {
  const double d[3] = {0.8523, 0.34321, 0.5736};
  const double l = std::hypot(d[0], d[1], d[2]);
  // Swapping the first two parts of d and negating one gives a vector at right angles to it: their
  // products cancel in the dot product.
  const double a[3] = {d[1] / l, -d[0] / l, 0};
  const double al = std::hypot(a[0], a[1]);
  const double u[3] = {a[0] / al, a[1] / al, 0};
  // The cross product of d and u, divided by the length of d, is the second unit vector of the
  // plane. Every mix of u and v therefore has the same distance along d, 0 apart from rounding.
  const double v[3] = {(d[1] * u[2] - d[2] * u[1]) / l, (d[2] * u[0] - d[0] * u[2]) / l,
                       (d[0] * u[1] - d[1] * u[0]) / l};
  const std::size_t side = std::size_t(std::sqrt(double(3 * n))) + 1;
  std::vector<TVertex> vertices;
  std::vector<TFace> faces;
  for (std::size_t i = 0; i < 3 * n; ++i) {
    // Column and row in a square grid. With n at 21845 there are 65535 points and side is 256.
    const double s = double(i % side), t = double(i / side);
    vertices.push_back({float(s * u[0] + t * v[0]), float(s * u[1] + t * v[1]), float(s * u[2] + t * v[2])});
  }
  for (std::size_t i = 0; i < n; ++i) {
    faces.push_back({std::uint16_t(3 * i), std::uint16_t(3 * i + 1), std::uint16_t(3 * i + 2)});
  }
  return w.Material("mat") + w.Object("flat", vertices, faces, "mat");
}

// The crafted run compares this text with the reader's reason for equality, so the wording must
// match to the letter.
std::string Limit(const char* what, std::size_t limit) {
  return std::string("too many ") + what + " (limit " + std::to_string(limit) + ")";
}

}  // namespace

// These names must stay in step with the branches of Make, which throws for a name it does not
// know.
std::vector<std::string> TCrafted3ds::Kinds() {
  return {"keyframer-chain", "keyframer-wide", "materials",       "objects",
          "faces",           "flat-layout",    "colour-chain",    "trailing-chunks",
          "declared-length", "list-past-chunk", "face-index",     "not-numbers",
          "huge-file"};
}

std::string TCrafted3ds::SmallModel() {
  TWriter w;
  return w.Model(w.Material("mat") + w.Triangle("tri", "mat"));
}

TCrafted3ds::TFile TCrafted3ds::Make(const std::string& kind, std::size_t n) {
  // Expected starts empty, meaning the file must load; a branch fills it in only when its size
  // calls for a refusal.
  TFile f{kind, n, {}, 0, {}};
  TWriter w;
  auto base = [&w] { return w.Material("mat") + w.Triangle("tri", "mat"); };
  if (kind == "keyframer-chain") {  // each node the child of the one before
    std::string nodes;
    // The first node names the object that exists, and the rest get names of their own. Levels
    // rise by one a node, so n is also the depth.
    for (std::size_t i = 0; i < n; ++i) nodes += w.Node(i ? "n" + std::to_string(i) : "tri", unsigned(i + 1));
    f.Bytes = w.Model(base(), nodes);
    if (n > W::cMaxKeyframerLevels) {
      f.Expected = "keyframer section too deep (limit " + std::to_string(W::cMaxKeyframerLevels) + " levels)";
    }
  } else if (kind == "keyframer-wide") {  // n nodes under the root
    std::string nodes;
    for (std::size_t i = 0; i < n; ++i) nodes += w.Node(i ? "n" + std::to_string(i) : "tri", 1);
    f.Bytes = w.Model(base(), nodes);
    if (n > W::cMaxKeyframerNodes) {
      f.Expected = "keyframer section has too many nodes (limit " + std::to_string(W::cMaxKeyframerNodes) + ")";
    }
  } else if (kind == "materials") {
    std::string materials;
    for (std::size_t i = 0; i < n; ++i) materials += w.Material("mat" + std::to_string(i));
    f.Bytes = w.Model(materials + w.Triangle("tri", "mat0"));
    if (n > W::cMaxMaterials) f.Expected = Limit("materials", W::cMaxMaterials);
  } else if (kind == "objects") {
    std::string objects = w.Material("mat");
    for (std::size_t i = 0; i < n; ++i) objects += w.Triangle("tri" + std::to_string(i), "mat");
    f.Bytes = w.Model(objects);
    if (n > W::cMaxObjects) f.Expected = Limit("objects", W::cMaxObjects);
  } else if (kind == "faces") {
    f.Bytes = w.Model(SpreadFaces(w, n));
    if (n > W::cMaxFaces) f.Expected = Limit("faces", W::cMaxFaces);
  } else if (kind == "flat-layout") {
    // Every corner is within reach of every other: (3n)^2 comparisons.
    f.Bytes = w.Model(FlatFaces(w, n));
    if (9 * std::uint64_t(n) * n > W::cMaxSmoothingComparisons) {
      f.Expected = "working out the shading would take too long (more than " +
                   std::to_string(W::cMaxSmoothingComparisons) + " vertex comparisons)";
    }
  } else if (kind == "colour-chain") {  // n chunks of no known kind ahead of a colour
    std::string filler;
    for (std::size_t i = 0; i < n; ++i) filler += w.Chunk(0x0001, "");
    f.Bytes = w.Model(w.Material("mat", filler) + w.Triangle("tri", "mat"));
    // Tests the writer's total instead of n, because the material, the triangle and the outer
    // chunks count towards the limit too.
    if (w.Chunks > W::cMaxChunks) f.Expected = Limit("chunks", W::cMaxChunks);
  } else if (kind == "trailing-chunks") {  // n chunks after the main one
    f.Bytes = w.Model(base());
    for (std::size_t i = 0; i < n; ++i) f.Bytes += w.Chunk(0x4D4D, "");
    if (n > 0) f.Expected = "data after the end of the model";
  } else if (kind == "declared-length") {  // the object declares n bytes more than it holds
    const std::string object = w.Triangle("tri", "mat");
    const std::string keyframer = w.Node("tri", 1);
    f.Bytes = w.Model(w.Material("mat") + object, keyframer);
    const std::size_t at = f.Bytes.find(object);
    // Skips the 2-byte id and overwrites only the length. The chunks around the object keep their
    // true lengths, so the object alone overruns.
    f.Bytes.replace(at + 2, 4, U32(static_cast<std::uint32_t>(object.size() + n)));
    // After the object: the master scale chunk (10 bytes) ends the editor
    // chunk, then the keyframer chunk ends the file.
    if (n > 10 + 6 + keyframer.size()) f.Expected = "a chunk runs past the end of the file";
    else if (n > 10) f.Expected = "a chunk runs past the end of the chunk that holds it";
  } else if (kind == "list-past-chunk") {  // a vertex list declares n vertices and holds 3
    f.Bytes = w.Model(w.Material("mat") +
                      w.Object("tri", {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}, {{0, 1, 2}}, "mat", n));
    if (n > 3) f.Expected = "a list runs past the end of its chunk";
  } else if (kind == "face-index") {  // a face refers to vertex n of 3
    f.Bytes = w.Model(w.Material("mat") + w.Object("tri", {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}},
                                                   {{0, 1, std::uint16_t(n)}}, "mat"));
    if (n >= 3) f.Expected = "a face refers to a vertex that does not exist";
  } else if (kind == "not-numbers") {  // n triangles, the last with an infinite corner
    std::string objects = w.Material("mat");
    // Written as i + 1 < n because n - 1 would wrap round at 0. The bad object is added at any n,
    // so this kind is refused at every size.
    for (std::size_t i = 0; i + 1 < n; ++i) objects += w.Triangle("tri" + std::to_string(i), "mat");
    objects += w.Object("bad", {{0, 0, 0}, {10, 0, 0}, {0, INFINITY, 0}}, {{0, 1, 2}}, "mat");
    f.Bytes = w.Model(objects);
    f.Expected = "vertex coordinates are not numbers";
  } else if (kind == "huge-file") {  // a sound model in a file of n bytes
    f.Bytes = SmallModel();
    // An n below the model's own size gives the plain model, which must load.
    f.SparseSize = std::max<std::uintmax_t>(n, f.Bytes.size());
    // Size is tested first: a file over the limit also has data after the model, but the size is
    // the reason expected for it.
    if (f.SparseSize > TGLFreeForm::cMaxFileBytes) {
      f.Expected = "file too large (limit " + std::to_string(TGLFreeForm::cMaxFileBytes >> 20) + " MiB)";
    } else if (f.SparseSize > f.Bytes.size()) {
      f.Expected = "data after the end of the model";
    }
  } else {
    throw std::invalid_argument("no crafted file of kind " + kind);
  }
  return f;
}

std::vector<TCrafted3ds::TFile> TCrafted3ds::Attacks() {
  // Sizes here also fit their fields: 21845 flat faces use 65535 vertices, and 0xFFFF0000 added to
  // the 90-byte object still fits in 32 bits.
  return {Make("keyframer-chain", 20000), Make("keyframer-wide", 20000), Make("materials", 100000),
          Make("objects", 50000),         Make("faces", 150000),         Make("flat-layout", 21845),
          Make("colour-chain", 100000),   Make("trailing-chunks", 100000),
          Make("declared-length", 0xFFFF0000), Make("list-past-chunk", 65535),
          Make("face-index", 65535),      Make("not-numbers", 10),     Make("huge-file", std::uintmax_t(1) << 30)};
}

std::vector<TCrafted3ds::TFile> TCrafted3ds::AtTheLimits() {
  // The largest n of each counted kind that the walk lets through.
  std::size_t flat = 0;
  while (9 * std::uint64_t(flat + 1) * (flat + 1) <= W::cMaxSmoothingComparisons) ++flat;
  // Builds the colour-chain model without filler just to count its chunks, 14 in all. The filler
  // may then use what is left of cMaxChunks, and the layout must match that branch of Make.
  TWriter w;
  w.Model(w.Material("mat") + w.Triangle("tri", "mat"));
  return {Make("keyframer-chain", W::cMaxKeyframerLevels), Make("keyframer-wide", W::cMaxKeyframerNodes),
          Make("materials", W::cMaxMaterials),             Make("objects", W::cMaxObjects),
          Make("faces", W::cMaxFaces),                     Make("flat-layout", flat),
          Make("colour-chain", W::cMaxChunks - w.Chunks)};
}

void TCrafted3ds::Write(const TFile& file, const std::string& path) {
  {
    // The inner block closes the stream, which flushes the bytes before the file is lengthened.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(file.Bytes.data(), std::streamsize(file.Bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
  }
  // Lengthening fills the rest with zeros without holding them in memory. A SparseSize of 0 never
  // passes this test, so ordinary files keep their length.
  if (file.SparseSize > file.Bytes.size()) std::filesystem::resize_file(path, file.SparseSize);
}

}  // namespace karvelin
