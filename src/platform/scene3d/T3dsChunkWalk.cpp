#include "T3dsChunkWalk.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace karvelin {

namespace {

// The chunks the reader goes into, and the ones the walk reads.
constexpr std::uint16_t cMain = 0x4D4D;
constexpr std::uint16_t cEditor = 0x3D3D;
constexpr std::uint16_t cAmbientColour = 0x2100;
constexpr std::uint16_t cObject = 0x4000;
constexpr std::uint16_t cTriMesh = 0x4100;
constexpr std::uint16_t cVertexList = 0x4110;
constexpr std::uint16_t cFaceList = 0x4120;
constexpr std::uint16_t cTexCoordList = 0x4140;
constexpr std::uint16_t cMaterial = 0xAFFF;
constexpr std::uint16_t cMaterialColours[] = {0xA010, 0xA020, 0xA030, 0xA084};
constexpr std::uint16_t cColourValues[] = {0x0010, 0x0011, 0x0012, 0x0013, 0x0030, 0x0031};
constexpr std::uint16_t cKeyframer = 0xB000;
constexpr std::uint16_t cFirstNode = 0xB001, cLastNode = 0xB007;
constexpr std::uint16_t cNodeName = 0xB010;
constexpr std::size_t cHeader = 6;

// The reader's smoothing sorts the vertices by their distance along this
// direction and, for each vertex, looks at all those within a small distance of
// it: a tenth of a thousandth of the mesh's diagonal, at the most.
constexpr double cSortDirection[3] = {0.8523, 0.34321, 0.5736};
constexpr double cNearShare = 1e-4;
// Its distances are floats: how far two distances the walk finds apart may
// be equal for the reader.
constexpr double cFloatSlack = 1e-6, cFloatSlackAbsolute = 1e-30;

struct TRefused {
  std::string Why;
};

bool Among(std::uint16_t id, std::span<const std::uint16_t> ids) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Counts the pairs (i, j) with |d[j] - d[i]| < reach over sorted distances,
// up to a little over the limit.
std::uint64_t NearPairs(std::vector<double>& d, double reach, std::uint64_t limit) {
  std::sort(d.begin(), d.end());
  std::uint64_t n = 0;
  std::size_t lo = 0, hi = 0;
  for (std::size_t i = 0; i < d.size() && n <= limit; ++i) {
    while (d[i] - d[lo] >= reach) ++lo;
    while (hi < d.size() && d[hi] - d[i] < reach) ++hi;
    n += hi - lo;
  }
  return n;
}

}  // namespace

T3dsChunkWalk::T3dsChunkWalk(std::span<const char> file) : FFile(file) {
  try {
    if (FFile.size() < cHeader || U16(0) != cMain) Refuse("not a 3DS file");
    std::size_t mainEnd = 0;
    Children(0, FFile.size(), [&](const TChunk& main) {
      if (mainEnd) Refuse("data after the end of the model");
      mainEnd = main.End;
      Children(main.Data, main.End, [&](const TChunk& c) {
        if (c.Id == cEditor) Editor(c);
        if (c.Id == cKeyframer) Keyframer(c);
      });
    });
    if (mainEnd != FFile.size()) Refuse("data after the end of the model");
    EstimateSmoothing();
  } catch (const TRefused& r) {
    FRefusal = r.Why;
    return;
  }

  // The reader reads the keyframer section only as a child of the main chunk.
  std::size_t cut = 0;
  FForReader.reserve(FFile.size());
  std::size_t from = 0;
  for (const TChunk& c : FCutOut) {
    const std::size_t begin = c.Data - cHeader;
    FForReader.insert(FForReader.end(), FFile.begin() + std::ptrdiff_t(from), FFile.begin() + std::ptrdiff_t(begin));
    cut += c.End - begin;
    from = c.End;
  }
  FForReader.insert(FForReader.end(), FFile.begin() + std::ptrdiff_t(from), FFile.end());
  const auto length = static_cast<std::uint32_t>(FFile.size() - cut);
  for (int k = 0; k < 4; ++k) FForReader[std::size_t(2 + k)] = char(length >> (8 * k));
}

void T3dsChunkWalk::Refuse(std::string why) { throw TRefused{std::move(why)}; }

std::uint16_t T3dsChunkWalk::U16(std::size_t at) const {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(FFile[at]) |
                                    static_cast<unsigned char>(FFile[at + 1]) << 8);
}

float T3dsChunkWalk::F32(std::size_t at) const {
  std::uint32_t bits = 0;
  for (int k = 3; k >= 0; --k) bits = bits << 8 | static_cast<unsigned char>(FFile[at + std::size_t(k)]);
  return std::bit_cast<float>(bits);
}

// The chunks one after the other in [from, end). Like the reader, a tail too
// short for a chunk header is passed over.
template <typename F>
void T3dsChunkWalk::Children(std::size_t from, std::size_t end, F&& each) {
  for (std::size_t at = from; end - at >= cHeader;) {
    if (++FChunks > cMaxChunks) Refuse("too many chunks (limit " + std::to_string(cMaxChunks) + ")");
    std::uint32_t length = 0;
    for (int k = 3; k >= 0; --k) length = length << 8 | static_cast<unsigned char>(FFile[at + 2 + std::size_t(k)]);
    if (length < cHeader) Refuse("a chunk is shorter than its own header");
    if (length > FFile.size() - at) Refuse("a chunk runs past the end of the file");
    if (length > end - at) Refuse("a chunk runs past the end of the chunk that holds it");
    const TChunk c{U16(at), at + cHeader, at + length};
    at = c.End;
    each(c);
  }
}

void T3dsChunkWalk::Editor(const TChunk& editor) {
  Children(editor.Data, editor.End, [&](const TChunk& c) {
    switch (c.Id) {
      case cObject:
        if (++FObjects > cMaxObjects) Refuse("too many objects (limit " + std::to_string(cMaxObjects) + ")");
        Object(c);
        break;
      case cMaterial:
        if (++FMaterials > cMaxMaterials) {
          Refuse("too many materials (limit " + std::to_string(cMaxMaterials) + ")");
        }
        Children(c.Data, c.End, [&](const TChunk& m) {
          if (Among(m.Id, cMaterialColours)) ColourHolder(m);
        });
        break;
      case cAmbientColour:
        ColourHolder(c);
        break;
      default:
        break;
    }
  });
}

// The reader passes over chunks of other kinds until it finds the colour, one
// call deeper for each: each of them counts against the limit on chunks.
void T3dsChunkWalk::ColourHolder(const TChunk& holder) {
  bool found = false;
  Children(holder.Data, holder.End, [&](const TChunk& c) {
    if (found) return;
    found = Among(c.Id, cColourValues);
  });
}

void T3dsChunkWalk::Object(const TChunk& object) {
  const char* begin = FFile.data() + object.Data;
  const char* name = std::find(begin, FFile.data() + object.End, '\0');
  if (name == FFile.data() + object.End) Refuse("an object name runs past the end of its chunk");
  Children(object.Data + std::size_t(name - begin) + 1, object.End, [&](const TChunk& c) {
    if (c.Id == cTriMesh) TriMesh(c);
  });
}

// Where a list of 16-bit count then items ends; refuses a count the chunk
// cannot hold.
std::size_t T3dsChunkWalk::ListEnd(const TChunk& c, std::size_t itemBytes) const {
  if (c.End - c.Data < 2 || (c.End - c.Data - 2) / itemBytes < U16(c.Data)) {
    Refuse("a list runs past the end of its chunk");
  }
  return c.Data + 2 + itemBytes * U16(c.Data);
}

void T3dsChunkWalk::TriMesh(const TChunk& mesh) {
  TMesh m;
  Children(mesh.Data, mesh.End, [&](const TChunk& c) {
    switch (c.Id) {
      case cVertexList:
        ListEnd(c, 12);
        for (std::size_t at = c.Data + 2, i = 0; i < 3u * U16(c.Data); ++i, at += 4) {
          const float v = F32(at);
          if (!std::isfinite(v)) Refuse("vertex coordinates are not numbers");
          m.Positions.push_back(v);
        }
        break;
      case cTexCoordList:
        ListEnd(c, 8);
        m.TexCoords += U16(c.Data);
        break;
      case cFaceList: {
        const std::size_t listEnd = ListEnd(c, 8);
        FFaces += U16(c.Data);
        if (FFaces > cMaxFaces) Refuse("too many faces (limit " + std::to_string(cMaxFaces) + ")");
        for (std::size_t at = c.Data + 2; at < listEnd; at += 8) {
          for (std::size_t k = 0; k < 3; ++k) m.Corners.push_back(U16(at + 2 * k));
        }
        // Material and smoothing lists follow the faces.
        Children(listEnd, c.End, [](const TChunk&) {});
        break;
      }
      default:
        break;
    }
  });
  const std::size_t vertices = m.Positions.size() / 3;
  for (std::uint32_t corner : m.Corners) {
    if (corner >= vertices) Refuse("a face refers to a vertex that does not exist");
    // The reader moves an index past the texture coordinates onto the last one.
    if (m.TexCoords && corner >= m.TexCoords) corner = static_cast<std::uint32_t>(m.TexCoords - 1);
    FCorners.insert(FCorners.end(), m.Positions.begin() + 3 * corner, m.Positions.begin() + 3 * corner + 3);
  }
}

void T3dsChunkWalk::Keyframer(const TChunk& keyframer) {
  FCutOut.push_back(keyframer);
  Children(keyframer.Data, keyframer.End, [&](const TChunk& node) {
    if (node.Id < cFirstNode || node.Id > cLastNode) return;
    if (++FNodes > cMaxKeyframerNodes) {
      Refuse("keyframer section has too many nodes (limit " + std::to_string(cMaxKeyframerNodes) + ")");
    }
    Children(node.Data, node.End, [&](const TChunk& c) {
      if (c.Id != cNodeName) return;
      // A name, two flags, then the node's level in the hierarchy less one.
      const char* name = std::find(FFile.data() + c.Data, FFile.data() + c.End, '\0');
      const std::size_t level = std::size_t(name - FFile.data()) + 5;
      if (level + 2 > c.End) Refuse("a list runs past the end of its chunk");
      if (static_cast<std::uint16_t>(U16(level) + 1) > cMaxKeyframerLevels) {
        Refuse("keyframer section too deep (limit " + std::to_string(cMaxKeyframerLevels) + " levels)");
      }
    });
  });
}

// The reader smooths twice: the mesh as stored (by smoothing groups), then the
// whole model turned Z-up to Y-up; each time each vertex is compared with every
// vertex whose distance along the sort direction is near its own. Counted over
// all the file's face corners together, with the larger reach of the two, this
// is at least what either pass does on any one mesh.
void T3dsChunkWalk::EstimateSmoothing() {
  const std::size_t n = FCorners.size() / 3;
  if (n == 0) return;
  double lo[3], hi[3], largest = 0;
  for (int k = 0; k < 3; ++k) lo[k] = hi[k] = FCorners[std::size_t(k)];
  for (std::size_t i = 0; i < n; ++i) {
    for (int k = 0; k < 3; ++k) {
      const double v = FCorners[3 * i + std::size_t(k)];
      lo[k] = std::min(lo[k], v);
      hi[k] = std::max(hi[k], v);
      largest = std::max(largest, std::fabs(v));
    }
  }
  const double diagonal = std::hypot(hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]);
  const double reach = diagonal * cNearShare * (1 + cFloatSlack) + largest * cFloatSlack + cFloatSlackAbsolute;
  const double length = std::hypot(cSortDirection[0], cSortDirection[1], cSortDirection[2]);
  const double stored[3] = {cSortDirection[0] / length, cSortDirection[1] / length, cSortDirection[2] / length};
  // (x, y, z) turned to (x, z, -y), against the direction: the same as (x, y, z) against this one.
  const double turned[3] = {stored[0], -stored[2], stored[1]};
  std::vector<double> distances(n);
  for (const double* dir : {stored, turned}) {
    for (std::size_t i = 0; i < n; ++i) {
      distances[i] = FCorners[3 * i] * dir[0] + FCorners[3 * i + 1] * dir[1] + FCorners[3 * i + 2] * dir[2];
    }
    FSmoothingComparisons =
        std::max(FSmoothingComparisons, NearPairs(distances, reach, cMaxSmoothingComparisons));
  }
  if (FSmoothingComparisons > cMaxSmoothingComparisons) {
    Refuse("working out the shading would take too long (more than " +
           std::to_string(cMaxSmoothingComparisons) + " vertex comparisons)");
  }
}

}  // namespace karvelin
