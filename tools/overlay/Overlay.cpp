// Review aid for the circuit sheet: the picture with every visible element's
// rectangle (red) and the points where its leads meet its edge (blue), so a
// wire that ends beside a symbol is seen at a glance.
//
//   karvelin-overlay OUT.png
#include <cstdio>
#include <string>

#include "TBuiltInResources.h"
#include "TCanvas.h"
#include "TPngFile.h"
#include "TScheduler.h"
#include "TSymbolLeads.h"
#include "Unit1.h"

using namespace karvelin;

namespace {

constexpr TColor kFrame = RGB(230, 0, 0);
constexpr TColor kLead = RGB(0, 60, 255);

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
    for (TPoint p : TSymbolLeads::Of(*control)) {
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
