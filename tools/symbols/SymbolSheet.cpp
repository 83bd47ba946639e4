// karvelin-symbol-sheet OUT.png
//
// Writes a review sheet of every relay and contact symbol, painted by the
// elements themselves on a silver backdrop (the relay paints no background, so
// the backdrop shows around its outline and inside the rectangle kinds). Each
// section has a caption; from top to bottom:
//
//  1. "RELAYS AT 100", "RELAYS AT 40": kinds 0..25 in order (13 to a row at
//     100, 26 at 40), in four bands: not energised; energised; energised and
//     selected; out of service with the coil still energised (no fill).
//  2. "CONTACTS AT 100", "CONTACTS AT 40": the neutral layout on the left, the
//     polar one on the right. Columns: aUsual aUp aDown kUsual kUp kDown. Rows:
//     the four sides (LT RT LB RB), each at three blade angles: neutral 26
//     (dropped), 12 (moving), 0 (picked up); polar -15, 1 (moving), +15.
//     A moving blade shows the green border.
//  3. "PEN WIDTHS 1..5": per row one pen width, at 100: relay kinds 1 5 13 17
//     21 energised, then a neutral and a polar contact in motion, then a
//     selected relay and a selected contact.
//  4. "SCALE 250": a few symbols at the largest scale.
#include <cstdio>
#include <string>
#include <vector>

#include "Kont.h"
#include "ReleSE.h"
#include "TCanvas.h"
#include "TForm.h"
#include "TPixelFont.h"
#include "TPngFile.h"
#include "TScheduler.h"

using namespace karvelin;

namespace {

constexpr TColor clBackdrop = clSilver;
constexpr TColor clCaption = RGB(0, 0, 96);
constexpr TColor clLabel = RGB(48, 48, 48);
constexpr int Margin = 16;
constexpr int SheetWidth = 2060;
constexpr int LabelHeight = 14;  // a label row above a row of cells
constexpr int CaptionHeight = 30;

const char* const TypeKNames[] = {"aUsual", "aUp", "aDown", "kUsual", "kUp", "kDown"};
const char* const SideNames[] = {"LT", "RT", "LB", "RB"};

// Elements, their window, and the sheet they are painted on.
class TSheet {
 public:
  TSheet() : FCanvas(FBitmap), FScratchCanvas(FScratch) {
    FBitmap.SetSize(SheetWidth, 6000, clBackdrop);
    FScratch.SetSize(400, 300, clBackdrop);
    PrepareMovingArmatures();
  }

  TRel& NewRelay(int kind, int size, int penWidth = 1) {
    auto* r = new TRel(&FForm);
    r->SetReleType(std::uint8_t(kind));
    r->SetSizeMulti(std::uint8_t(size));
    r->SetPenWidth(std::uint8_t(penWidth));
    return *r;
  }

  // A relay taken out of service while its drop-out delay counts: the coil
  // still shows energised, but the symbol gets no fill.
  TRel& NewRelayOutOfService(int kind, int size) {
    TRel& r = NewRelay(kind, size);
    auto* k = new TKont(&FForm);
    k->SetFirst(&r);
    r.SetNext(k);
    r.SetDelayDown(200);
    r.SetBsost(true);
    r.SetDestroyed(true);
    return r;
  }

  // A contact at rest at `degrees`, or in motion at the angle of a relay
  // caught mid-travel when `moving` is set.
  TKont& NewContact(TTypeElement layout, TSide side, TTypeKontakt kind, int size, int degrees, bool moving,
                    int penWidth = 1) {
    auto* k = new TKont(&FForm);
    k->SetTypeEl(layout);
    k->SetSide(side);
    k->SetTypeK(kind);
    k->SetSizeMulti(std::uint8_t(size));
    k->SetPenWidth(std::uint8_t(penWidth));
    if (moving) {
      k->SetFirst(layout == teNeutral ? FNeutralMid : FPolarMid);
      if (layout == teNeutral)
        k->FollowNeutral();
      else
        k->FollowPolar(1);
    } else {
      k->SetDegrees(std::int8_t(degrees));
    }
    return *k;
  }

  static int MidDegrees(TTypeElement layout) { return layout == teNeutral ? 12 : 1; }

  // Paints the element centred in the cell at (x, y). A first paint on a
  // scratch sheet gives it the size its symbol sets, as the window's repaint
  // after a resize would.
  void PaintInCell(TGraphicControl& e, int x, int y, int cellWidth, int cellHeight) {
    FScratchCanvas.SetOrigin(0, 0);
    FScratchCanvas.SetClip(TRect::FromBounds(0, 0, e.Width(), e.Height()));
    e.PaintTo(FScratchCanvas);
    e.SetBounds(x + (cellWidth - e.Width()) / 2, y + (cellHeight - e.Height()) / 2, e.Width(), e.Height());
    FCanvas.SetOrigin(e.Left(), e.Top());
    FCanvas.SetClip(e.BoundsRect());
    e.PaintTo(FCanvas);
  }

  void Label(int x, int y, std::string_view text, TColor colour = clLabel, int zoom = 2) {
    FCanvas.SetOrigin(0, 0);
    FCanvas.SetClip(FBitmap.Bounds());
    TPixelFont::TextOut(FCanvas, x, y, text, colour, zoom);
  }
  void Caption(int& y, std::string_view text) {
    y += 8;
    Label(Margin, y, text, clCaption, 3);
    y += CaptionHeight - 8;
  }

  // Cuts the sheet to the height used and writes it.
  bool Write(const std::string& path, int height, std::string& error) {
    TBitmap out(SheetWidth, height, clBackdrop);
    out.CopyFrom(FBitmap, TRect::FromBounds(0, 0, SheetWidth, height), 0, 0);
    return TPngFile::Write(path, out, error);
  }

 private:
  // Two relays caught mid-travel, whose angles moving contacts take: the
  // neutral armature at 12 (paused there), the polar one at +1.
  void PrepareMovingArmatures() {
    FNeutralMid = new TRel(&FForm);
    auto* neutralFirst = new TKont(&FForm);
    neutralFirst->SetFirst(FNeutralMid);
    FNeutralMid->SetNext(neutralFirst);
    FNeutralMid->SetBsost(true);
    FScheduler.AdvanceBy(7 * FNeutralMid->NeutralStepTime());
    FNeutralMid->SetNeutralSpeed(0);

    FPolarMid = new TRel(&FForm);
    auto* polarFirst = new TKont(&FForm);
    polarFirst->SetTypeEl(tePolar);
    polarFirst->SetFirst(FPolarMid);
    FPolarMid->SetNext2(polarFirst);
    FPolarMid->SetBsost(true);
    FPolarMid->SetPolar(1);
    FScheduler.AdvanceBy(8 * FPolarMid->PolarStepTime());
  }

  TScheduler FScheduler;
  TForm FForm{nullptr, &FScheduler};
  TBitmap FBitmap;
  TBitmap FScratch;
  TCanvas FCanvas;
  TCanvas FScratchCanvas;
  TRel* FNeutralMid = nullptr;
  TRel* FPolarMid = nullptr;
};

void RelaySection(TSheet& sheet, int& y, int size) {
  const int cell = size == 100 ? 136 : 64;
  const int perRow = size == 100 ? 13 : 26;
  const char* const bands[] = {"NOT ENERGISED", "ENERGISED", "ENERGISED, SELECTED", "OUT OF SERVICE, COIL ENERGISED"};
  sheet.Caption(y, size == 100 ? "RELAYS AT 100" : "RELAYS AT 40");
  for (int band = 0; band < 4; ++band) {
    sheet.Label(Margin, y, bands[band]);
    y += LabelHeight + 4;
    for (int first = 0; first < 26; first += perRow) {
      for (int kind = first; kind < first + perRow; ++kind) {
        const int x = Margin + (kind - first) * cell;
        sheet.Label(x, y, std::to_string(kind), clLabel, 1);
        TRel& r = band == 3 ? sheet.NewRelayOutOfService(kind, size) : sheet.NewRelay(kind, size);
        if (kind >= 22) r.SetBounds(0, 0, cell - 12, cell - 24);  // no symbol: the size is ours
        if (band == 1 || band == 2) r.SetBsost(true);
        if (band == 2) r.SetSelected(true);
        sheet.PaintInCell(r, x, y + 8, cell, cell - 8);
      }
      y += cell;
    }
  }
}

void ContactSection(TSheet& sheet, int& y, int size) {
  const int cellW = size == 100 ? 150 : 64, cellH = size == 100 ? 100 : 44;
  const int rowLabel = 72, blockGap = 40;
  sheet.Caption(y, size == 100 ? "CONTACTS AT 100" : "CONTACTS AT 40");
  const int top = y;
  for (TTypeElement layout : {teNeutral, tePolar}) {
    const int left = Margin + (layout == teNeutral ? 0 : rowLabel + 6 * cellW + blockGap);
    const int x0 = left + rowLabel;
    y = top;
    sheet.Label(left, y, layout == teNeutral ? "NEUTRAL" : "POLAR");
    for (int k = 0; k < 6; ++k) sheet.Label(x0 + k * cellW, y, TypeKNames[k], clLabel, size == 100 ? 2 : 1);
    y += LabelHeight + 4;
    const int angles[] = {layout == teNeutral ? 26 : -15, TSheet::MidDegrees(layout), layout == teNeutral ? 0 : 15};
    for (int side = 0; side < 4; ++side) {
      for (int a = 0; a < 3; ++a) {
        const bool moving = a == 1;
        std::string label = std::string(SideNames[side]) + " " + std::to_string(angles[a]) + (moving ? " M" : "");
        sheet.Label(left, y + cellH / 2 - 5, label);
        for (int k = 0; k < 6; ++k) {
          TKont& c = sheet.NewContact(layout, TSide(side), TTypeKontakt(k), size, angles[a], moving);
          sheet.PaintInCell(c, x0 + k * cellW, y, cellW, cellH);
        }
        y += cellH;
      }
    }
  }
}

void PenWidthSection(TSheet& sheet, int& y) {
  const int cellW = 150, cellH = 136;
  sheet.Caption(y, "PEN WIDTHS 1..5");
  for (int pen = 1; pen <= 5; ++pen) {
    sheet.Label(Margin, y + cellH / 2 - 5, std::to_string(pen));
    int x = Margin + 40;
    for (int kind : {1, 5, 13, 17, 21}) {
      TRel& r = sheet.NewRelay(kind, 100, pen);
      r.SetBsost(true);
      sheet.PaintInCell(r, x, y, cellW, cellH);
      x += cellW;
    }
    sheet.PaintInCell(sheet.NewContact(teNeutral, sLeftTop, kUsual, 100, 0, true, pen), x, y, cellW, cellH);
    x += cellW;
    sheet.PaintInCell(sheet.NewContact(tePolar, sRightBottom, kUsual, 100, 0, true, pen), x, y, cellW, cellH);
    x += cellW;
    TRel& selected = sheet.NewRelay(6, 100, pen);
    selected.SetSelected(true);
    sheet.PaintInCell(selected, x, y, cellW, cellH);
    x += cellW;
    TKont& chosen = sheet.NewContact(teNeutral, sRightTop, aUsual, 100, 26, false, pen);
    chosen.SetSelected(true);
    sheet.PaintInCell(chosen, x, y, cellW, cellH);
    y += cellH;
  }
}

void LargeSection(TSheet& sheet, int& y) {
  const int cellW = 380, cellH = 320;
  sheet.Caption(y, "SCALE 250");
  int x = Margin;
  TRel& r = sheet.NewRelay(3, 250, 2);
  r.SetBsost(true);
  sheet.PaintInCell(r, x, y, cellW, cellH);
  x += cellW;
  TRel& v = sheet.NewRelay(14, 250, 2);
  v.SetBsost(true);
  sheet.PaintInCell(v, x, y, cellW, cellH);
  x += cellW;
  sheet.PaintInCell(sheet.NewContact(teNeutral, sRightTop, kUsual, 250, 26, false, 2), x, y, cellW, cellH);
  x += cellW;
  sheet.PaintInCell(sheet.NewContact(tePolar, sLeftBottom, kUsual, 250, 0, true, 2), x, y, cellW, cellH);
  y += cellH;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.png\n", argc > 0 ? argv[0] : "karvelin-symbol-sheet");
    return 2;
  }
  TSheet sheet;
  int y = Margin;
  RelaySection(sheet, y, 100);
  RelaySection(sheet, y, 40);
  ContactSection(sheet, y, 100);
  ContactSection(sheet, y, 40);
  PenWidthSection(sheet, y);
  LargeSection(sheet, y);

  std::string error;
  if (!sheet.Write(argv[1], y + Margin, error)) {
    std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
    return 1;
  }
  return 0;
}
