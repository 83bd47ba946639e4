// Turns the tagged wires of the circuit sheet into the table the program
// draws the current paths from. Two steps, with the rasteriser between them:
//
//   karvelin_wire_map svg circuit.svg map.svg
//       writes an SVG holding only the tagged wires and junction dots, each in
//       a colour of its own that encodes its number (no antialiasing), so the
//       rasteriser draws them on exactly the pixels of the sheet;
//   karvelin_wire_map pack circuit.svg map.png wires.txt
//       reads the rendered map back and writes, for every wire, when current
//       flows through it (its data-when attribute) and the rectangles of
//       pixels it covers.
//
// A tagged element is a <path> or <circle> with id="wireN" and data-when.
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "TPngFile.h"

using namespace karvelin;

namespace {

struct TTagged {
  int Id = 0;
  std::string Tag;       // path or circle
  std::string Geometry;  // the d attribute, or cx/cy
  std::string When;
};

std::string Attribute(const std::string& element, const std::string& name) {
  const std::string key = " " + name + "=\"";
  const std::size_t at = element.find(key);
  if (at == std::string::npos) return {};
  const std::size_t from = at + key.size();
  const std::size_t to = element.find('"', from);
  return to == std::string::npos ? std::string() : element.substr(from, to - from);
}

std::string Unescaped(std::string s) {
  static const std::pair<const char*, const char*> kEntities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#x27;", "'"}, {"&#39;", "'"}, {"&amp;", "&"}};
  for (const auto& [from, to] : kEntities)
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + 1))
      s.replace(at, std::string(from).size(), to);
  return s;
}

bool ReadTagged(const char* path, std::vector<TTagged>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", path);
    return false;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  for (std::size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
    const std::size_t end = text.find('>', at);
    if (end == std::string::npos) break;
    const std::string element = text.substr(at, end - at + 1);
    const std::string id = Attribute(element, "id");
    if (id.rfind("wire", 0) != 0) continue;
    TTagged t;
    t.Id = std::atoi(id.c_str() + 4);
    t.Tag = element.rfind("<path", 0) == 0 ? "path" : "circle";
    t.Geometry = t.Tag == "path" ? "d=\"" + Attribute(element, "d") + "\""
                                 : "cx=\"" + Attribute(element, "cx") + "\" cy=\"" + Attribute(element, "cy") + "\"";
    t.When = Unescaped(Attribute(element, "data-when"));
    if (t.Id <= 0 || t.Id > 0xFFFF || t.When.empty()) {
      std::fprintf(stderr, "%s: bad tagged element %s\n", path, element.c_str());
      return false;
    }
    out.push_back(std::move(t));
  }
  return true;
}

std::string Colour(int id) {
  char c[8];
  std::snprintf(c, sizeof c, "#00%02x%02x", id >> 8, id & 0xFF);
  return c;
}

int WriteMapSvg(const char* svg, const char* out) {
  std::vector<TTagged> wires;
  if (!ReadTagged(svg, wires)) return 1;
  std::ofstream f(out, std::ios::binary);
  f << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1189\" height=\"967\" viewBox=\"0 0 1189 967\" "
       "shape-rendering=\"crispEdges\">\n";
  for (const TTagged& w : wires) {
    if (w.Tag == "path")
      f << "<path " << w.Geometry << " fill=\"none\" stroke=\"" << Colour(w.Id)
        << "\" stroke-width=\"1\" stroke-linecap=\"square\"/>\n";
    else  // the dot and its antialiased rim
      f << "<circle " << w.Geometry << " r=\"2.5\" fill=\"" << Colour(w.Id) << "\"/>\n";
  }
  f << "</svg>\n";
  return f ? 0 : 1;
}

int Pack(const char* svg, const char* png, const char* out) {
  std::vector<TTagged> wires;
  if (!ReadTagged(svg, wires)) return 1;
  TBitmap map;
  std::string error;
  // The rasteriser leaves uncovered pixels transparent; they read as black,
  // which is no wire.
  if (!TPngFile::Read(png, map, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  // Runs of one wire on each row, then runs stacked on the rows below with
  // the same ends joined into one rectangle.
  struct TOpen {
    int Id, Left, Right, Top;
  };
  std::map<int, std::vector<TRect>> rects;
  std::vector<TOpen> open;
  for (int y = 0; y <= map.Height(); ++y) {
    std::vector<TOpen> row;
    for (int x = 0; y < map.Height() && x < map.Width();) {
      const int id = int(map.Pixel(x, y) & 0xFFFF);
      int end = x + 1;
      while (end < map.Width() && int(map.Pixel(end, y) & 0xFFFF) == id) ++end;
      if (id) row.push_back({id, x, end, y});
      x = end;
    }
    std::vector<TOpen> next;
    for (TOpen r : row) {
      for (auto it = open.begin(); it != open.end(); ++it)
        if (it->Id == r.Id && it->Left == r.Left && it->Right == r.Right) {
          r.Top = it->Top;
          open.erase(it);
          break;
        }
      next.push_back(r);
    }
    for (const TOpen& o : open) rects[o.Id].push_back(TRect{o.Left, o.Top, o.Right, y});
    open = std::move(next);
  }
  std::ofstream f(out, std::ios::binary);
  f << "# The circuit sheet's wires: when current flows through each, and the\n"
       "# rectangles of pixels it covers. Generated from circuit.svg; do not edit.\n";
  for (const TTagged& w : wires) {
    const auto it = rects.find(w.Id);
    if (it == rects.end()) continue;  // hidden under another wire entirely
    f << "wire " << w.When << '\n';
    for (const TRect& r : it->second)
      f << "rect " << r.Left << ' ' << r.Top << ' ' << r.Width() << ' ' << r.Height() << '\n';
  }
  return f ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "svg" && argc == 4) return WriteMapSvg(argv[2], argv[3]);
  if (mode == "pack" && argc == 5) return Pack(argv[2], argv[3], argv[4]);
  std::fprintf(stderr, "usage: %s svg circuit.svg map.svg\n       %s pack circuit.svg map.png wires.txt\n",
               argv[0], argv[0]);
  return 2;
}
