#pragma once
#include <QPointF>
#include <QWidget>
#include <memory>

#include "TSubscription.h"

class QLabel;
class QPushButton;
class QShortcut;
class QTableWidget;

namespace karvelin {

class TBoardView;
class TChangeNotifier;
class TMeter;
class TMeterLeads;
class TSessionContext;

// The voltmeter on the sheet. While the meter tool is on (View → Meter, its
// toolbar button, F9), a click on the sheet puts the black lead on the
// terminal or wire under it, the next the red lead, and so on in turn; a
// lead snaps to the nearest point within a few screen pixels at any zoom.
// The reading shows by the leads and here, and follows the circuit live
// until a lead is moved; each reading taken goes into the history (time,
// the two points by their names on the sheet, the value). Escape, or the
// panel's button, takes the leads off. While the tool is on, the sheet's
// tooltips name the point under the mouse.
class TMeterPanel : public QWidget {
  Q_OBJECT
 public:
  explicit TMeterPanel(TSessionContext& context, QWidget* parent = nullptr);
  ~TMeterPanel() override;

  TMeter& Meter() const { return *FMeter; }
  int Black() const { return FBlack; }
  int Red() const { return FRed; }
  // Puts the next lead on the point a click at (x, y) on the sheet (its
  // pixels) touches; false, putting nothing down, when no point is near.
  bool PutLeadAt(double x, double y, double radius = SnapRadius);
  void TakeLeadsOff();
  QString ReadingText() const;
  // A point as the sheet names it ("НПС 1", "Л1"), or "junction" for a
  // junction of wires.
  static QString PointName(const TMeter& meter, int point);
  // Screen pixels within which a lead snaps to a point.
  static constexpr double SnapRadius = 8.0;

 signals:
  // A reading taken: both leads down, by their points.
  void measured(int black, int red);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool ToolOn() const;
  void Refresh();
  void PutLead(int point, QPointF place);
  // The wire segment whose two ends the leads are on, as a place of the
  // sheet ("WIRE:A-B"); empty when they are not.
  std::string WireBetweenLeads() const;

  TSessionContext& FContext;
  TBoardView& FBoard;
  TMeter* FMeter;
  TChangeNotifier* FNotifier;
  TMeterLeads* FLeads;
  QLabel* FReading;
  QLabel* FLeadsText;
  QTableWidget* FHistory;
  QPushButton* FOff;
  // Names the wire whose two ends the leads are on as broken.
  QPushButton* FNameWire;
  QShortcut* FEscape;
  TSubscription FTold;  // the notifier told of the model's changes
  TSubscription FAidsTold;
  int FBlack = -1, FRed = -1;
  QPointF FBlackPlace, FRedPlace;  // where each touches the sheet
  bool FNextIsBlack = true;
};

}  // namespace karvelin
