#pragma once
#include <vector>

#include "TBoard.h"

namespace karvelin {

class TForm1;

// The relay marks aid: while a relay is selected, each of its contacts on the
// sheet gets a frame in a colour of its own; while a contact is selected, its
// relay does. The classic selection frame stays as it is. Lay it over every
// control (TBoard::AddLayer(marks, nullptr)). Off, it paints nothing.
class TRelayMarks : public TBoardLayer {
 public:
  static constexpr TColor Colour = RGB(0, 102, 255);
  // At 100 %; the frame grows with the board's scale.
  static constexpr int Thickness = 2;

  explicit TRelayMarks(const TForm1& form) : FForm(form) {}

  // Takes effect at the board's next Update (or Prepare).
  void SetEnabled(bool on) { FEnabled = on; }
  bool Enabled() const { return FEnabled; }
  // The framed elements' rectangles (board coordinates) as of the last Prepare.
  const std::vector<TRect>& Marked() const { return FMarked; }

  void Prepare(TBoard& board) override;
  void Paint(TBitmap& raster, const TRect& area, double scale) override;

 private:
  void Collect(const TBoard& board, std::vector<TRect>& out) const;

  const TForm1& FForm;
  std::vector<TRect> FMarked;
  std::vector<TRect> FNext;
  bool FEnabled = false;
};

}  // namespace karvelin
