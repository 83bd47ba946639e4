#pragma once
#include <string>
#include <vector>

#include "TBoard.h"
#include "TCircuitWires.h"

namespace karvelin {

class TCircuit;

// The current paths aid: every wire of the sheet through which current flows
// now is drawn in one strong red over the sheet (only the branches that
// conduct). A wire is live when one of its ways conducts: its feed is fed and
// every term of its branch is closed. Which feeds are fed and which terms are
// closed is the circuit's to say (TCircuit::Fed, TermClosed); the wires only
// name them, by the circuit's own keys.
//
// Lay it over the sheet picture (TBoard::AddLayer(paths, form.im_ch)), so
// every element still paints over it. Off, it paints nothing.
class TCurrentPaths : public TBoardLayer {
 public:
  static constexpr TColor Colour = RGB(230, 0, 0);

  // Both must outlive the aid; names are looked up here, once.
  TCurrentPaths(const TCircuitWires& wires, const TCircuit& circuit);

  // Takes effect at the board's next Update (or Prepare).
  void SetEnabled(bool on) { FEnabled = on; }
  bool Enabled() const { return FEnabled; }

  // Whether wire `index` is drawn live (as of the last Prepare).
  bool Shown(std::size_t index) const { return FShown[index]; }
  // Feeds and terms named by the wires that the circuit does not know.
  const std::vector<std::string>& UnknownNames() const { return FUnknown; }

  // Told after every pass of the circuit: what conducts may have changed.
  // A board shown in a view is brought up to date at once (its view
  // repaints the wires that changed); an unshown one (a headless run) only
  // when it is next updated for a snapshot, so that a run with the aid on
  // costs no more than one without it.
  void PassDone(TBoard& board);

  void Prepare(TBoard& board) override;
  void Paint(TBitmap& raster, const TRect& area, double scale) override;

 private:
  struct TWay {
    int Feed;
    std::vector<int> Terms;
  };
  bool Live(std::size_t index) const;

  const TCircuitWires& FWires;
  const TCircuit& FCircuit;
  std::vector<std::vector<TWay>> FWays;
  std::vector<char> FShown;
  std::vector<std::string> FUnknown;
  bool FEnabled = false;
  bool FStale = true;  // a pass since the wires were last judged
};

}  // namespace karvelin
