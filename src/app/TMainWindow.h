#pragma once
#include <QPointer>
#include <QScrollArea>
#include <memory>

#include "TBoard.h"
#include "TBoardAids.h"
#include "TFreeTypeTextRenderer.h"
#include "TWidgetRefresher.h"

namespace karvelin {

class TBoardView;
class TForm1;
class TRealTimeDriver;

// The main window "Form1" on the screen: the board (the circuit picture with
// every light-weight element over it) in a scrolled area, the windowed
// controls as real widgets at their places, and the 3D view's place.
class TMainWindow : public QScrollArea {
 public:
  // Client size of the window: its outer frame is 956 x 699 on a desktop
  // whose title bar and borders take 16 x 38 pixels.
  static constexpr int ClientWidth = 940;
  static constexpr int ClientHeight = 661;
  static constexpr int FrameLeft = 236;
  static constexpr int FrameTop = 139;

  TMainWindow(TForm1& form, TRealTimeDriver& driver, QWidget* viewer3d = nullptr);
  ~TMainWindow() override;

  // Puts the 3D view at its place (GLSceneViewer1), last in the tab order.
  void SetViewer3D(QWidget* viewer3d);

  TBoardView& Board() const { return *FBoardView; }
  // The board's teaching aids (current paths, relay marks), off at start:
  // Aids().SetCurrentPaths(true), Aids().SetRelayMarks(true).
  TBoardAids& Aids() const { return *FAids; }
  QWidget& Content() const { return *FContent; }
  // Window coordinates of the model (content scrolled by 319) to the content widget's.
  static QPoint ToContent(int x, int y);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  TForm1& FForm;
  TRealTimeDriver& FDriver;
  TFreeTypeTextRenderer FText;
  std::unique_ptr<TBoard> FBoard;
  std::unique_ptr<TBoardAids> FAids;
  TWidgetRefresher FRefresher;
  QWidget* FContent = nullptr;
  TBoardView* FBoardView = nullptr;
  struct TWheelSeen {
    QPointer<QWidget> Widget;
    quint64 Timestamp = 0;
    QPointF Global;
    QPoint Delta;
  } FLastWheel;
  bool FScrolledOnce = false;
  QWidget* FLastInTabOrder = nullptr;
};

}  // namespace karvelin
