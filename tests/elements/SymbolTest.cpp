// The relay and contact symbols, pixel by pixel, painted as the window paints
// them: the backdrop first, then the element on a canvas whose origin is the
// element's corner and whose clip is its area.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "Kont.h"
#include "ReleSE.h"
#include "TCanvas.h"
#include "TForm.h"
#include "TScheduler.h"
#include "TTimer.h"

using namespace karvelin;


namespace {

// What lies beneath the elements: a colour no symbol uses.
constexpr TColor clBackdrop = RGB(90, 160, 200);
// The element's top-left corner on the sheet; the margin shows stray pixels.
constexpr int kLeft = 5;
constexpr int kTop = 4;

// Maps a pixel to one character for Picture. A colour outside the list prints as '?', so the
// leftover pen and brush colours that Paint plants show up at once if a symbol fails to set its
// own.
char CharOf(TColor c) {
  switch (c) {
    case clBlack:
      return '#';
    case clWhite:
      return '.';
    case clLime:
      return 'L';
    case clGreen:
      return 'g';
    case clGray:
      return 'G';
    case clBackdrop:
      return ' ';
    default:
      return '?';
  }
}

// An area of a bitmap as rows of characters, for failure messages.
std::string Picture(const TBitmap& b, const TRect& r) {
  std::string s;
  // Right and Bottom are exclusive: an element 120 wide prints 120 characters between the bars,
  // columns Left to Right - 1.
  for (int y = r.Top; y < r.Bottom; ++y) {
    s += '|';
    for (int x = r.Left; x < r.Right; ++x) s += CharOf(b.Pixel(x, y));
    s += "|\n";
  }
  return s;
}

// A window with its elements and the sheet they are painted on.
class SymbolHost {
 public:
  // Creates an element under the host's form and moves only its corner, so it keeps the size its
  // constructor gave it. Every element of a host sits at the same corner; they do not disturb each
  // other because Paint draws one element on a freshly filled sheet.
  template <class T>
  T& Add() {
    auto* e = new T(&form);
    e->SetParent(&form);
    e->SetBounds(kLeft, kTop, e->Width(), e->Height());
    return *e;
  }

  // Paints the element as the window would, again while the paint resizes it
  // (a resize asks for a repaint). The canvas starts with pen and brush left
  // in colours no symbol uses, as another element's paint could leave them.
  void Paint(TGraphicControl& e) {
    // The usual course is two passes: the first lets the element take its new size, the second
    // draws at that size, finds the bounds unchanged and returns. An element still changing after
    // the third pass is reported as a failure.
    for (int pass = 0; pass < 3; ++pass) {
      const TRect before = e.BoundsRect();
      // Wipes the previous pass, which was drawn under the old size and clip. Without it leftovers
      // of that pass could be counted as stray pixels.
      sheet.Fill(clBackdrop);
      canvas.Pen.Color = RGB(255, 0, 255);
      canvas.Pen.Width = 4;
      canvas.Brush.Color = RGB(255, 128, 0);
      canvas.SetOrigin(e.Left(), e.Top());
      // The clip is taken before the paint, so a pass that enlarges the element is still cut to
      // the old area. That is why a pass counts only when the bounds stay the same.
      canvas.SetClip(e.BoundsRect());
      e.PaintTo(canvas);
      if (e.BoundsRect() == before) return;
    }
    ADD_FAILURE() << "the element changes its size at every paint";
  }

  // Takes coordinates relative to the element, in pixels. It adds the fixed corner rather than
  // asking the element, so it holds only while the element stays at (kLeft, kTop).
  TColor At(int x, int y) const { return sheet.Pixel(kLeft + x, kTop + y); }
  std::string Area(const TControl& e) const { return Picture(sheet, e.BoundsRect()); }

  // Nothing may be drawn outside the element.
  void ExpectNothingOutside(const TControl& e) const {
    const TRect r = e.BoundsRect();
    int stray = 0;
    for (int y = 0; y < sheet.Height(); ++y)
      for (int x = 0; x < sheet.Width(); ++x)
        if (!r.Contains({x, y}) && sheet.Pixel(x, y) != clBackdrop) ++stray;
    EXPECT_EQ(stray, 0) << "pixels drawn outside the element";
  }

  // The element's area must equal the reference picture.
  void ExpectArea(const TControl& e, const TBitmap& want) const {
    // A fatal assertion leaves only this helper, not the calling test. It stops here on a size
    // mismatch, because comparing pixels of two differently sized pictures would tell nothing
    // more.
    ASSERT_EQ(e.Width(), want.Width());
    ASSERT_EQ(e.Height(), want.Height());
    TBitmap got(e.Width(), e.Height());
    // Cuts the element's area out of the sheet so that its pixel (0, 0) is the element's corner,
    // the same coordinates the reference pictures are drawn in.
    got.CopyFrom(sheet, e.BoundsRect(), 0, 0);
    EXPECT_TRUE(got == want) << "got:\n"
                             << Picture(got, got.Bounds()) << "want:\n"
                             << Picture(want, want.Bounds());
  }

  // Counts the pixels of one colour within the element's area; each comparison adds 0 or 1.
  int Count(const TControl& e, TColor c) const {
    int n = 0;
    const TRect r = e.BoundsRect();
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) n += sheet.Pixel(x, y) == c;
    return n;
  }

  // The order of these members matters, since C++ builds them top down and destroys them in
  // reverse: the form is given the scheduler's address and the canvas works on the sheet, so each
  // must come after what it uses.
  TScheduler scheduler;
  TForm form{nullptr, &scheduler};
  // Large enough for the biggest element painted here: a neutral contact at size 250 is 350 by 225
  // pixels and, with the margin, ends at (355, 229).
  TBitmap sheet{420, 300, clBackdrop};
  TCanvas canvas{sheet};
};

using Polyline = std::vector<TPoint>;

void Draw(TCanvas& c, const std::vector<Polyline>& lines) {
  for (const Polyline& l : lines) {
    // Each polyline needs at least one point, because front() on an empty vector is undefined. The
    // first point only moves the pen; every further one draws a segment.
    c.MoveTo(l.front().X, l.front().Y);
    for (std::size_t i = 1; i < l.size(); ++i) c.LineTo(l[i].X, l[i].Y);
  }
}

// ---- scaling ---------------------------------------------------------------

TEST(SymbolScale, RelayMultipliesAndContactDivides) {
  struct Case {
    int size, value, relay, contact;
  };
  // The relay rounds v / 100 before multiplying, the contact divides by
  // 100 / size held as a double: exact halves land on different sides.
  const Case cases[] = {
      {40, 120, 48, 48}, {40, 80, 32, 32},  {39, 120, 47, 47}, {39, 80, 31, 31},
      {36, 120, 43, 43}, {36, 80, 29, 29},  {50, 25, 12, 12},  {50, 75, 38, 38},
      {95, 30, 29, 29},  {30, 25, 8, 7},    {40, 140, 56, 56}, {40, 90, 36, 36},
      {40, 110, 44, 44}, {40, 84, 34, 34},  {39, 130, 51, 51}, {250, 140, 350, 350},
  };
  SymbolHost host;
  auto& relay = host.Add<TRel>();
  auto& contact = host.Add<TKont>();
  for (const Case& c : cases) {
    // The cast to a byte limits the sizes in the table to 255. Scale and Px answer from the new
    // size at once, so no paint is needed between the cases.
    relay.SetSizeMulti(std::uint8_t(c.size));
    contact.SetSizeMulti(std::uint8_t(c.size));
    EXPECT_EQ(relay.Scale(std::int16_t(c.value)), c.relay) << c.value << " at " << c.size;
    EXPECT_EQ(contact.Px(c.value), c.contact) << c.value << " at " << c.size;
  }
}

// ---- relay -------------------------------------------------------------------

// The outline and leads of circle kinds, in pixels, against a reference drawn
// with the same canvas operations.
TEST(RelaySymbol, CircleGeometryInPixels) {
  struct Case {
    const char* name;
    int kind, size, width, height;
    TRect circle;
    std::vector<Polyline> lines;
  };
  // The numbers are the design at size 100, scaled. Kind 0 has its circle from x 20 to 100 in a
  // width of 120; at 40 that becomes 8 to 40 in a width of 48, and the leads at half height move
  // from y 40 to 16.
  const std::vector<Case> cases = {
      {"kind 0 at 100", 0, 100, 120, 80, {20, 0, 100, 80}, {{{0, 40}, {20, 40}}, {{100, 40}, {120, 40}}}},
      {"kind 0 at 40", 0, 40, 48, 32, {8, 0, 40, 32}, {{{0, 16}, {8, 16}}, {{40, 16}, {48, 16}}}},
      {"kind 10 at 40",
       10,
       40,
       32,
       48,
       {0, 8, 32, 40},
       {{{5, 35}, {28, 14}}, {{16, 0}, {16, 8}}, {{16, 40}, {16, 48}}}},
      {"kind 20 at 100",
       20,
       100,
       120,
       80,
       {20, 0, 100, 80},
       {{{0, 40}, {20, 40}}, {{100, 40}, {120, 40}}, {{0, 70}, {34, 70}}, {{86, 70}, {120, 70}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SymbolHost host;
    auto& relay = host.Add<TRel>();
    relay.SetReleType(std::uint8_t(c.kind));
    relay.SetSizeMulti(std::uint8_t(c.size));
    host.Paint(relay);
    EXPECT_EQ(relay.Left(), kLeft);
    EXPECT_EQ(relay.Top(), kTop);

    // The reference starts as backdrop, so the corners around the circle must be left unpainted by
    // the relay, not filled with white.
    TBitmap want(c.width, c.height, clBackdrop);
    TCanvas ref(want);
    // The reference uses the pen and brush of a fresh canvas, while the relay was painted with odd
    // ones left behind. The two agree only if the relay sets its own colours and pen width.
    ref.Ellipse(c.circle.Left, c.circle.Top, c.circle.Right, c.circle.Bottom);
    Draw(ref, c.lines);
    host.ExpectArea(relay, want);
    host.ExpectNothingOutside(relay);
  }
}

// Where the coil's fill lands, by kind and state; pixels in design units at
// scale 100 unless the case says otherwise.
TEST(RelaySymbol, FillsAndMarks) {
  struct Probe {
    int x, y;
    TColor colour;
  };
  struct Case {
    const char* name;
    int kind, size;
    bool lit, destroyed;
    std::vector<Probe> probes;
    // Whether lime may occur at all. It is checked over the whole area, so a fill that leaks to a
    // spot without a probe is noticed when no lime is expected.
    bool limeAnywhere;
  };
  // D marks a pixel the symbol must leave untouched, which is different from W, a pixel painted
  // white.
  constexpr TColor B = clBlack, W = clWhite, L = clLime, D = clBackdrop;
  // In the last case the symbol shrinks to 12 by 8 and its circle to x 2 to 10. The probe at (11,
  // 4) therefore lies on the right-hand lead, normally black, and (3, 4) lies inside the circle.
  const std::vector<Case> cases = {
      {"kind 1 lit: the whole inside", 1, 100, true, false, {{60, 40, L}, {60, 75, L}, {22, 40, L}, {10, 20, B}, {10, 40, D}}, true},
      {"kind 4 lit: the band between the strokes stays white",
       4, 100, true, false,
       {{90, 41, L}, {40, 21, L}, {60, 10, L}, {60, 70, L}, {61, 40, W}, {50, 45, W}}, true},
      {"kind 6 lit: the black segment stays black",
       6, 100, true, false,
       {{60, 40, L}, {60, 10, L}, {60, 55, B}, {60, 70, B}, {30, 65, B}}, true},
      {"kind 6 out of service: segment drawn, no fill",
       6, 100, true, true, {{60, 40, W}, {60, 10, W}, {60, 70, B}}, false},
      {"kind 0 out of service: white inside", 0, 100, true, true, {{60, 40, W}, {10, 40, B}}, false},
      {"kind 12 lit: the band stays white in the upright circle too",
       12, 100, true, false, {{71, 60, L}, {21, 40, L}, {41, 60, W}, {40, 0, B}, {40, 119, B}, {20, 5, D}}, true},
      {"kind 15 lit: chord and segment moved down and left, two pairs of leads",
       15, 100, true, false,
       {{40, 60, L}, {40, 75, B}, {40, 90, B}, {20, 0, B}, {60, 119, B}, {40, 5, D}}, true},
      {"kind 10 lit at 40: both halves", 10, 40, true, false, {{28, 24, L}, {8, 16, L}, {16, 12, L}, {16, 36, L}}, true},
      {"kind 18 not energised: white over the backdrop inside the frame",
       18, 100, false, false,
       {{50, 41, W}, {21, 1, W}, {78, 79, W}, {50, 100, B}, {20, 41, B}, {10, 41, D}, {85, 20, D}}, false},
      {"kind 19 lit: lime above the black third", 19, 100, true, false, {{50, 41, L}, {50, 100, B}, {10, 20, D}}, true},
      {"kind 18 out of service: backdrop inside, third still black",
       18, 100, true, true, {{50, 41, D}, {50, 100, B}}, false},
      {"kind 21 lit: below the diameter and the triangle's upper half",
       21, 100, true, false,
       {{60, 70, L}, {95, 45, L}, {45, 25, L}, {45, 50, W}, {60, 10, W}, {60, 40, B}}, true},
      // At scale 10 the first fill point lies on the outline: the black
      // joined to it (here the right-hand arc and its lead) takes the fill.
      {"kind 0 lit at 10: the outline takes the fill", 0, 10, true, false, {{9, 4, L}, {11, 4, L}, {3, 4, L}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SymbolHost host;
    auto& relay = host.Add<TRel>();
    relay.SetReleType(std::uint8_t(c.kind));
    relay.SetSizeMulti(std::uint8_t(c.size));
    if (c.destroyed) {
      // Out of service while a drop-out delay counts: the coil still shows
      // energised.
      auto& contact = host.Add<TKont>();
      // The link is made from both ends: the contact names the relay as its first, and the relay
      // names the contact as its next.
      contact.SetFirst(&relay);
      relay.SetNext(&contact);
      // The delay has to be in place before the relay goes out of service. The scheduler is never
      // advanced in this test, so the delay cannot run out before the paint.
      relay.SetDelayDown(200);
      relay.SetBsost(true);
      relay.SetDestroyed(true);
    } else {
      relay.SetBsost(c.lit);
    }
    // Checks the set-up before any colour is judged. If the relay did not reach the state the case
    // names, the test ends here instead of reporting misleading pixels.
    ASSERT_EQ(relay.Lit(), c.lit);
    ASSERT_EQ(relay.Destroyed(), c.destroyed);
    host.Paint(relay);
    for (const Probe& p : c.probes)
      EXPECT_EQ(host.At(p.x, p.y), p.colour) << "at (" << p.x << ", " << p.y << ")\n" << host.Area(relay);
    EXPECT_EQ(host.Count(relay, clLime) > 0, c.limeAnywhere) << host.Area(relay);
    // The paint began with an orange brush, so white here shows that the relay itself leaves the
    // brush white, whatever its kind or state.
    EXPECT_EQ(host.canvas.Brush.Color, clWhite);
    host.ExpectNothingOutside(relay);
  }
}

TEST(RelaySymbol, SelectionFrameComesAndGoes) {
  SymbolHost host;
  auto& relay = host.Add<TRel>();
  relay.SetSelected(true);
  host.Paint(relay);
  for (TPoint p : {TPoint{0, 0}, TPoint{119, 79}, TPoint{0, 40}, TPoint{119, 40}, TPoint{60, 0}, TPoint{60, 79}})
    EXPECT_EQ(host.At(p.X, p.Y), clGray) << p.X << ", " << p.Y;
  // The frame is one pixel thick and not filled: next to it the lead is still black, and the
  // corner just inside still shows the backdrop.
  EXPECT_EQ(host.At(1, 40), clBlack);
  EXPECT_EQ(host.At(1, 1), clBackdrop);
  // The top and bottom rows have 120 pixels each; the sides add 78 each, because the corners are
  // already counted. The total is 396.
  EXPECT_EQ(host.Count(relay, clGray), 2 * 120 + 2 * 78);

  relay.SetSelected(false);
  host.Paint(relay);
  EXPECT_EQ(host.Count(relay, clGray), 0);
  // The frame had covered the first pixel of the lead, which is black again once the frame is
  // gone.
  EXPECT_EQ(host.At(0, 40), clBlack);
  EXPECT_EQ(host.At(0, 0), clBackdrop);
}

TEST(RelaySymbol, KindsWithoutSymbolKeepTheirSizeAndDrawOnlyTheFrame) {
  for (int kind = 22; kind <= 25; ++kind) {
    SCOPED_TRACE(kind);
    SymbolHost host;
    auto& relay = host.Add<TRel>();
    // A size that no symbol has, so a relay that took its size from some other kind would be
    // caught.
    relay.SetBounds(kLeft, kTop, 30, 20);
    relay.SetReleType(std::uint8_t(kind));
    // Energised on purpose: a fill drawn by mistake would then replace backdrop pixels and spoil
    // the count below.
    relay.SetBsost(true);
    host.Paint(relay);
    EXPECT_EQ(relay.Width(), 30);
    EXPECT_EQ(relay.Height(), 20);
    EXPECT_EQ(host.Count(relay, clBackdrop), 30 * 20);

    relay.SetSelected(true);
    host.Paint(relay);
    // The frame's 96 pixels and the 504 backdrop pixels inside it make up the full 600, so nothing
    // else can have been drawn.
    EXPECT_EQ(host.Count(relay, clGray), 2 * 30 + 2 * 18);
    EXPECT_EQ(host.Count(relay, clBackdrop), 28 * 18);
  }
}

TEST(RelaySymbol, SizeFollowsKindAndScale) {
  struct Case {
    int kind, size, width, height;
  };
  // Sizes are rounded to the nearest pixel. Kind 15 is 80 by 120 at size 100, so at 39 it is 31.2
  // by 46.8, which gives 31 by 47.
  const Case cases[] = {{0, 100, 120, 80},  {7, 40, 48, 32},  {8, 100, 80, 120}, {15, 39, 31, 47},
                        {16, 100, 100, 120}, {19, 36, 36, 43}, {20, 100, 120, 80}, {21, 40, 48, 32}};
  for (const Case& c : cases) {
    SymbolHost host;
    auto& relay = host.Add<TRel>();
    relay.SetReleType(std::uint8_t(c.kind));
    relay.SetSizeMulti(std::uint8_t(c.size));
    // A thick pen must neither enlarge the element nor draw beyond its edge.
    relay.SetPenWidth(3);
    host.Paint(relay);
    EXPECT_EQ(relay.Width(), c.width) << "kind " << c.kind;
    EXPECT_EQ(relay.Height(), c.height) << "kind " << c.kind;
    host.ExpectNothingOutside(relay);
  }
}

// An element that records every size it is given.
template <class T>
class TSizeRecorder : public T {
 public:
  using T::T;
  std::vector<TPoint> Sizes;

 protected:
  // The base class depends on the template parameter, so Width and Height are found only through
  // this->.
  void BoundsChanged() override { Sizes.push_back({this->Width(), this->Height()}); }
};

// The paint sets the width first, then the height, keeping the top-left corner.
TEST(SymbolSize, WidthFirstThenHeight) {
  SymbolHost host;
  auto& relay = host.Add<TSizeRecorder<TRel>>();
  auto& contact = host.Add<TSizeRecorder<TKont>>();
  // Placing the elements in Add may already have recorded sizes; the lists are emptied so that
  // they hold only what follows.
  relay.Sizes.clear();
  contact.Sizes.clear();
  relay.SetSizeMulti(40);
  contact.SetSizeMulti(40);
  contact.SetTypeEl(tePolar);
  host.Paint(relay);
  host.Paint(contact);
  // The middle size {48, 80} has the new width with the old height. Exactly two entries also mean
  // that the setters above resize nothing and that the second pass of Paint finds the size
  // settled.
  EXPECT_EQ(relay.Sizes, (std::vector<TPoint>{{48, 80}, {48, 32}}));
  EXPECT_EQ(contact.Sizes, (std::vector<TPoint>{{52, 90}, {52, 32}}));
  EXPECT_EQ(relay.BoundsRect().Left, kLeft);
  EXPECT_EQ(contact.BoundsRect().Top, kTop);
}

// ---- contact -----------------------------------------------------------------

struct ContactCase {
  const char* name;
  TTypeElement layout;
  TSide side;
  TTypeKontakt kind;
  int size;
  // The blade's angle from the horizontal. At size 100 the blade is 100 long: a neutral contact at
  // 26 degrees turns about (30, 40) and ends 90 across and 44 down, at (120, 84).
  int degrees;
  int width, height;
  std::vector<Polyline> lines;  // in pixels
};

// The symbol against a reference: white background with a white border, then
// the given lines in black.
TEST(ContactSymbol, LayoutsSidesAndKindsInPixels) {
  // Lines are given after scaling and mirroring. In the first case 140 by 90 becomes 56 by 36 at
  // size 40, and the blade's pivot (30, 40) becomes (12, 16). The right-hand cases subtract each x
  // from 56.
  const std::vector<ContactCase> cases = {
      {"neutral at 40, left", teNeutral, sLeftTop, aUsual, 40, 26, 56, 36,
       {{{0, 4}, {12, 4}, {12, 16}, {48, 34}}, {{44, 16}, {44, 4}, {56, 4}}, {{44, 32}, {44, 36}}}},
      {"neutral at 40, right", teNeutral, sRightTop, aUsual, 40, 26, 56, 36,
       {{{56, 4}, {44, 4}, {44, 16}, {8, 34}}, {{12, 16}, {12, 4}, {0, 4}}, {{12, 32}, {12, 36}}}},
      {"neutral at 40, left bottom draws as left top", teNeutral, sLeftBottom, aUsual, 40, 26, 56, 36,
       {{{0, 4}, {12, 4}, {12, 16}, {48, 34}}, {{44, 16}, {44, 4}, {56, 4}}, {{44, 32}, {44, 36}}}},
      {"neutral at 40, right bottom draws as right top", teNeutral, sRightBottom, aUsual, 40, 26, 56, 36,
       {{{56, 4}, {44, 4}, {44, 16}, {8, 34}}, {{12, 16}, {12, 4}, {0, 4}}, {{12, 32}, {12, 36}}}},
      {"polar at 39, right bottom", tePolar, sRightBottom, aUsual, 39, -15, 51, 31,
       {{{51, 15}, {43, 15}, {5, 26}}, {{8, 31}, {8, 24}}, {{10, 27}, {6, 27}}, {{8, 0}, {8, 6}}}},
      {"neutral kUsual: triangle at the front only", teNeutral, sLeftTop, kUsual, 100, 0, 140, 90,
       {{{0, 10}, {30, 10}, {30, 40}, {130, 40}},
        {{110, 40}, {110, 10}, {140, 10}},
        {{110, 25}, {125, 10}, {110, 10}},
        {{110, 80}, {110, 90}}}},
      {"neutral aUp: no back stub", teNeutral, sLeftTop, aUp, 100, 0, 140, 90,
       {{{0, 10}, {30, 10}, {30, 40}, {130, 40}}, {{110, 40}, {110, 10}, {140, 10}}}},
      {"neutral kUp", teNeutral, sLeftTop, kUp, 100, 0, 140, 90,
       {{{0, 10}, {30, 10}, {30, 40}, {130, 40}},
        {{110, 40}, {110, 10}, {140, 10}},
        {{110, 25}, {125, 10}, {110, 10}}}},
      {"neutral aDown: no front contact", teNeutral, sLeftTop, aDown, 100, 26, 140, 90,
       {{{0, 10}, {30, 10}, {30, 40}, {120, 84}}, {{110, 80}, {110, 90}}}},
      {"neutral kDown: no mark at the back", teNeutral, sLeftTop, kDown, 100, 26, 140, 90,
       {{{0, 10}, {30, 10}, {30, 40}, {120, 84}}, {{110, 80}, {110, 90}}}},
      {"polar kUsual: a stroke at each post", tePolar, sLeftTop, kUsual, 100, 15, 130, 80,
       {{{0, 40}, {20, 40}, {117, 66}},
        {{110, 0}, {110, 17}},
        {{105, 10}, {116, 10}},
        {{110, 10}, {120, 0}},
        {{110, 80}, {110, 63}},
        {{110, 70}, {120, 80}}}},
      {"polar aDown: nothing at the top", tePolar, sLeftTop, aDown, 100, -15, 130, 80,
       {{{0, 40}, {20, 40}, {117, 14}}, {{110, 80}, {110, 63}}}},
      {"polar kDown", tePolar, sLeftTop, kDown, 100, -15, 130, 80,
       {{{0, 40}, {20, 40}, {117, 14}}, {{110, 80}, {110, 63}}, {{110, 70}, {120, 80}}}},
      {"polar kUp upside down", tePolar, sLeftBottom, kUp, 100, 15, 130, 80,
       {{{0, 40}, {20, 40}, {117, 14}}, {{110, 80}, {110, 63}}, {{105, 70}, {116, 70}}, {{110, 70}, {120, 80}}}},
      {"polar aUp mirrored", tePolar, sRightTop, aUp, 100, 15, 130, 80,
       {{{130, 40}, {110, 40}, {13, 66}}, {{20, 0}, {20, 17}}, {{25, 10}, {14, 10}}}},
      {"neutral mid-travel", teNeutral, sLeftTop, aUsual, 100, 12, 140, 90,
       {{{0, 10}, {30, 10}, {30, 40}, {128, 61}}, {{110, 40}, {110, 10}, {140, 10}}, {{110, 80}, {110, 90}}}},
  };
  for (const ContactCase& c : cases) {
    SCOPED_TRACE(c.name);
    SymbolHost host;
    auto& contact = host.Add<TKont>();
    contact.SetTypeEl(c.layout);
    contact.SetSide(c.side);
    contact.SetTypeK(c.kind);
    contact.SetSizeMulti(std::uint8_t(c.size));
    // The cast must be to a signed type, as polar blades swing to both sides of zero, from -15 to
    // 15 degrees in this table.
    contact.SetDegrees(std::int8_t(c.degrees));
    host.Paint(contact);
    EXPECT_EQ(contact.Left(), kLeft);
    EXPECT_EQ(contact.Top(), kTop);

    TBitmap want(c.width, c.height, clBackdrop);
    TCanvas ref(want);
    ref.Pen.Color = clWhite;
    ref.Rectangle(0, 0, c.width, c.height);
    // The background goes first and the lines after it, since the filled rectangle would cover
    // anything drawn earlier.
    ref.Pen.Color = clBlack;
    Draw(ref, c.lines);
    host.ExpectArea(contact, want);
    host.ExpectNothingOutside(contact);
  }
}

// A contact whose blade travels has a green border as wide as the pen; once
// the blade rests the border is white again.
TEST(ContactSymbol, GreenBorderWhileTheBladeMoves) {
  for (int penWidth : {1, 3}) {
    SCOPED_TRACE(penWidth);
    SymbolHost host;
    auto& relay = host.Add<TRel>();
    auto& contact = host.Add<TKont>();
    contact.SetFirst(&relay);
    contact.SetDegrees(std::int8_t(NeutralTravel));
    contact.SetPenWidth(std::uint8_t(penWidth));
    contact.SetSelected(true);
    relay.SetNext(&contact);
    relay.SetK_NeutralCount(1);  // the relay tells its first contact too
    relay.SetBsost(true);
    // One interval makes the blade take one step, so it is painted in mid-travel, away from both
    // rest positions.
    host.scheduler.AdvanceBy(relay.NeutralTimer()->Interval());
    ASSERT_TRUE(contact.mov());
    host.Paint(contact);

    // Blade at 24 degrees: its end at (30 + 91, 40 + 41).
    TBitmap want(140, 90, clBackdrop);
    TCanvas ref(want);
    // The pen width applies to the border and to the symbol's lines alike; only the colour changes
    // between them.
    ref.Pen.Width = penWidth;
    ref.Pen.Color = clGreen;
    ref.Rectangle(0, 0, 140, 90);
    ref.Pen.Color = clBlack;
    Draw(ref, {{{0, 10}, {30, 10}, {30, 40}, {121, 81}}, {{110, 40}, {110, 10}, {140, 10}}, {{110, 80}, {110, 90}}});
    ref.Brush.Color = clGray;
    // The selection frame is drawn last, in the brush's colour, and hides the outermost pixel of
    // the green border.
    ref.FrameRect({0, 0, 140, 90});
    host.ExpectArea(contact, want);
    // With a pen of 1 the frame hides the whole border, so the next pixel is white background.
    // With a pen of 3 the border reaches further in and green remains visible.
    EXPECT_EQ(host.At(1, 45), penWidth > 1 ? clGreen : clWhite);

    // Thirteen more intervals are enough for the blade to finish its travel; the assertions
    // confirm it before the border is judged.
    host.scheduler.AdvanceBy(13 * relay.NeutralTimer()->Interval());
    ASSERT_FALSE(contact.mov());
    ASSERT_TRUE(contact.zf());
    // Without the selection frame the outermost column shows the border itself, so the probe at
    // (0, 45) can tell white from green.
    contact.SetSelected(false);
    host.Paint(contact);
    EXPECT_EQ(host.Count(contact, clGreen), 0);
    EXPECT_EQ(host.Count(contact, clGray), 0);
    EXPECT_EQ(host.At(0, 45), clWhite);
    EXPECT_EQ(host.canvas.Brush.Color, clWhite);
  }
}

// With whole-pixel mirror offsets a mirrored symbol is the exact mirror image
// of the plain one about the element's edge coordinate: the pixel at x shows
// what the plain one shows at Width - x. (Column 0 mirrors column Width, which
// lies outside the element, so it is not compared.)
TEST(ContactSymbol, MirroredSymbolIsTheExactMirrorImage) {
  struct Case {
    TTypeElement layout;
    TSide mirrored;
    int size;
  };
  const Case cases[] = {{teNeutral, sRightTop, 250}, {tePolar, sRightTop, 250}, {tePolar, sLeftBottom, 250},
                        {teNeutral, sRightTop, 37}, {tePolar, sLeftBottom, 61}};
  for (const Case& c : cases) {
    for (TTypeKontakt kind : {aUsual, kUsual}) {
      // Each layout is tried at both ends of its travel and at one angle between. Both branches
      // name the vector type because a conditional expression cannot choose between bare brace
      // lists.
      for (int degrees : c.layout == teNeutral ? std::vector<int>{0, 14, 26} : std::vector<int>{-15, 1, 15}) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " kind " << int(kind) << " side "
                                        << int(c.mirrored) << " degrees " << degrees);
        SymbolHost host;
        auto& contact = host.Add<TKont>();
        contact.SetTypeEl(c.layout);
        contact.SetTypeK(kind);
        contact.SetSizeMulti(std::uint8_t(c.size));
        contact.SetDegrees(std::int8_t(degrees));
        host.Paint(contact);
        TBitmap plain(contact.Width(), contact.Height());
        // The plain picture must be copied now, because the next Paint wipes the sheet. No side
        // has been set yet, so it shows the side a new contact starts with.
        plain.CopyFrom(host.sheet, contact.BoundsRect(), 0, 0);
        contact.SetSide(c.mirrored);
        host.Paint(contact);
        TBitmap mirrored(contact.Width(), contact.Height());
        mirrored.CopyFrom(host.sheet, contact.BoundsRect(), 0, 0);

        const int w = plain.Width(), h = plain.Height();
        const bool across = c.mirrored == sRightTop;
        int differ = 0;
        // Only the mirrored axis skips its first line. At size 250 a neutral contact is 350 wide:
        // x 1 is compared with 349 and x 349 with 1, while x 0 would ask for column 350, which
        // does not exist.
        for (int y = across ? 0 : 1; y < h; ++y)
          for (int x = across ? 1 : 0; x < w; ++x)
            differ += mirrored.Pixel(x, y) != plain.Pixel(across ? w - x : x, across ? y : h - y);
        EXPECT_EQ(differ, 0) << "plain:\n"
                             << Picture(plain, plain.Bounds()) << "mirrored:\n"
                             << Picture(mirrored, mirrored.Bounds());
      }
    }
  }
}

// A paint allocates nothing: the canvas keeps its fill stack, and the
// symbols build no strings or lists while drawing.
TEST(SymbolPaint, AllocatesNothing) {
  SymbolHost host;
  std::vector<TGraphicControl*> elements;
  // Covers every relay kind, including those without a symbol, in both states: 52 relays. Size,
  // pen width and selection vary with the kind, so different drawing paths are taken. The loops
  // below add 48 contacts.
  for (int kind = 0; kind <= 25; ++kind) {
    for (bool lit : {false, true}) {
      auto& r = host.Add<TRel>();
      r.SetReleType(std::uint8_t(kind));
      r.SetSizeMulti(kind % 2 ? 40 : 100);
      r.SetPenWidth(std::uint8_t(1 + kind % 3));
      r.SetBsost(lit);
      r.SetSelected(kind % 4 == 0);
      elements.push_back(&r);
    }
  }
  for (int layout = 0; layout < 2; ++layout)
    for (int side = 0; side < 4; ++side)
      for (int kind = 0; kind < 6; ++kind) {
        auto& k = host.Add<TKont>();
        k.SetTypeEl(TTypeElement(layout));
        k.SetSide(TSide(side));
        k.SetTypeK(TTypeKontakt(kind));
        k.SetSizeMulti(side % 2 ? 40 : 250);
        // The angles stay within each layout's travel: layout 1 runs from -15 to -5 and layout 0
        // from 26 down to 16 as kind goes from 0 to 5.
        k.SetDegrees(std::int8_t(layout ? -15 + 2 * kind : 26 - 2 * kind));
        k.SetSelected(kind == 0);
        elements.push_back(&k);
      }
  // Must come before the count is taken: these paints do the resizing and let the canvas grow
  // whatever storage it keeps for later fills.
  for (TGraphicControl* e : elements) host.Paint(*e);  // sizes settle

  // The counter is read as a difference, so allocations made while building the elements and the
  // list do not matter.
  const long before = karvelin::test::Allocations();
  for (TGraphicControl* e : elements) {
    host.canvas.SetOrigin(e->Left(), e->Top());
    host.canvas.SetClip(e->BoundsRect());
    // Calls the element directly instead of through host.Paint, so only drawing is measured. The
    // sheet is not wiped between elements; they paint over one another, which is harmless as no
    // pixel is checked here.
    e->PaintTo(host.canvas);
  }
  EXPECT_EQ(karvelin::test::Allocations() - before, 0);
}

}  // namespace
