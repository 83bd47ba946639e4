// Review aid for the circuit sheet: the picture with every visible element's
// rectangle (red) and the points where its leads meet its edge (blue), so a
// wire that ends beside a symbol is seen at a glance.
//
//   karvelin-overlay OUT.png
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Kont.h"
#include "ReleSE.h"
#include "TBuiltInResources.h"
#include "TCanvas.h"
#include "TPngFile.h"
#include "TScheduler.h"
#include "Unit1.h"

using namespace karvelin;

namespace {

constexpr TColor kFrame = RGB(230, 0, 0);
constexpr TColor kLead = RGB(0, 60, 255);

// Lead ends of a relay symbol, in the element's own pixels.
std::vector<TPoint> RelayLeads(const TRel& r) {
  const int w = r.Width(), h = r.Height(), t = r.ReleType();
  auto s = [&r](int v) { return int(r.Scale(std::int16_t(v))); };
  std::vector<TPoint> p;
  auto across = [&](std::initializer_list<int> ys) {
    for (int y : ys) p.insert(p.end(), {{0, s(y)}, {w - 1, s(y)}});
  };
  if (t <= 7 || t == 20) {
    if (t % 2) across({20, 60}); else across({40});
    if (t == 20) across({70});
  } else if (t <= 15) {
    const std::vector<int> xs = (t % 2) ? std::vector<int>{20, 60} : std::vector<int>{40};
    for (int x : xs) p.insert(p.end(), {{s(x), 0}, {s(x), h - 1}});
  } else if (t <= 19) {
    if (t % 2) across({40, 80}); else across({60});
  }
  return p;
}

// Lead ends of a contact symbol: where its common lead, front contact and
// back contact leave the element, mirrored as its side says.
std::vector<TPoint> ContactLeads(const TKont& k) {
  const bool polar = k.TypeEl() == tePolar;
  const int w = k.Width(), h = k.Height();
  const int ox = (k.Side() & 1) ? k.Px(polar ? 130 : 140) : 0;
  const int oy = polar && (k.Side() & 2) ? k.Px(80) : 0;
  auto X = [&](int v) { return std::min(w - 1, std::abs(ox - k.Px(v))); };
  auto Y = [&](int v) { return std::min(h - 1, polar ? std::abs(oy - k.Px(v)) : k.Px(v)); };
  const int kind = k.TypeK() % 3;
  std::vector<TPoint> p;
  if (!polar) {
    p.push_back({X(0), Y(10)});
    if (kind != 2) p.push_back({X(140), Y(10)});
    if (kind != 1) p.push_back({X(110), Y(90)});
  } else {
    p.push_back({X(0), Y(40)});
    if (kind != 2) p.push_back({X(110), Y(0)});
    if (kind != 1) p.push_back({X(110), Y(80)});
  }
  return p;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
    return 2;
  }
  TScheduler scheduler;
  TForm1 form(nullptr, scheduler, TBuiltInResources::Load());
  const TRect area = form.im_ch->BoundsRect();
  TBitmap sheet = form.im_ch->Picture();
  TCanvas c(sheet);
  for (int i = 0; i < form.ControlCount(); ++i) {
    auto* control = dynamic_cast<TGraphicControl*>(form.Controls(i));
    if (!control || control == form.im_ch || !control->Visible()) continue;
    const TRect r = control->BoundsRect().Offset(-area.Left, -area.Top);
    c.Brush.Color = kFrame;
    c.FrameRect(r);
    std::vector<TPoint> leads;
    if (auto* rel = dynamic_cast<TRel*>(control)) leads = RelayLeads(*rel);
    if (auto* k = dynamic_cast<TKont*>(control)) leads = ContactLeads(*k);
    for (TPoint p : leads) {
      const int x = r.Left + p.X, y = r.Top + p.Y;
      for (int d = -2; d <= 2; ++d) {
        c.SetPixel(x + d, y, kLead);
        c.SetPixel(x, y + d, kLead);
      }
    }
  }
  std::string error;
  if (!TPngFile::Write(argv[1], sheet, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}
