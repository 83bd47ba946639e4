#pragma once
#include <QFont>
#include <QPointer>
#include <QScrollArea>
#include <functional>
#include <memory>
#include <vector>

#include "TBoard.h"
#include "TBoardAids.h"
#include "TEventFilter.h"
#include "TFreeTypeTextRenderer.h"
#include "TSvgRasteriser.h"
#include "TWidgetRefresher.h"

namespace karvelin {

class TBoardKeyboard;
class TBoardView;
class TForm1;
class TRealTimeDriver;

// The main window "Form1" on the screen: the board (the circuit picture with
// every light-weight element over it) in a scrolled area, the windowed
// controls as real widgets at their places, and the 3D view's place.
//
// The whole form zooms: the sheet, its elements and the controls on it scale
// together (Ctrl + wheel, or the zoom calls below). The wheel without a
// modifier scrolls the form and zooms the 3D view, one step a notch.
class TMainWindow : public QScrollArea {
 public:
  // Client size of the window: its outer frame is 956 x 699 on a desktop
  // whose title bar and borders take 16 x 38 pixels.
  static constexpr int ClientWidth = 940;
  static constexpr int ClientHeight = 661;
  static constexpr int FrameLeft = 236;
  static constexpr int FrameTop = 139;

  // `boardRaster`: the board's raster made ready elsewhere (TSessionPictures).
  TMainWindow(TForm1& form, TRealTimeDriver& driver, QWidget* viewer3d = nullptr,
              TBitmap boardRaster = {});
  ~TMainWindow() override;

  // Puts the 3D view at its place (GLSceneViewer1), last in the tab order.
  void SetViewer3D(QWidget* viewer3d);

  TBoardView& Board() const { return *FBoardView; }
  // The sheet's elements from the keyboard (and for a screen reader).
  TBoardKeyboard& Keyboard() const { return *FKeyboard; }
  // The board's teaching aids (current paths, relay marks), off at start:
  // Aids().SetCurrentPaths(true), Aids().SetRelayMarks(true).
  TBoardAids& Aids() const { return *FAids; }
  QWidget& Content() const { return *FContent; }
  // The first of the sheet's controls in the keyboard's order.
  QWidget* FirstControl() const { return FFirstInTabOrder; }
  // Window coordinates of the model (content scrolled by 319) to the content widget's.
  static QPoint ToContent(int x, int y);

  // ---- zoom of the whole form (1 = 100 %) ----
  static constexpr double MinZoom = 0.25;
  static constexpr double MaxZoom = 4.0;
  // The steps of ZoomIn and ZoomOut (and of Ctrl + wheel).
  static const std::vector<double>& ZoomSteps();
  double Zoom() const { return FZoom; }
  // Sets the zoom (clamped to MinZoom..MaxZoom), keeping the point of the
  // form at the viewport's centre where it is.
  void SetZoom(double zoom);
  void ZoomIn();
  void ZoomOut();
  void ResetZoom() { SetZoom(1.0); }
  // The zoom at which the whole form fits the window.
  void FitToWindow();
  // Told of every change of the zoom.
  std::function<void(double zoom)> OnZoomChanged;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TForm1& FForm;
  TRealTimeDriver& FDriver;
  TFreeTypeTextRenderer FText;
  std::unique_ptr<TBoard> FBoard;
  std::unique_ptr<TBoardAids> FAids;
  TWidgetRefresher FRefresher;
  TSubscription FRefresherTold;
  QWidget* FContent = nullptr;
  TBoardView* FBoardView = nullptr;
  TBoardKeyboard* FKeyboard = nullptr;
  struct TWheelSeen {
    quint64 Timestamp = 0;
    QPointF Global;
    QPoint Delta;
    friend bool operator==(const TWheelSeen&, const TWheelSeen&) = default;
  } FLastWheel;
  bool FScrolledOnce = false;
  QWidget* FFirstInTabOrder = nullptr;
  QWidget* FLastInTabOrder = nullptr;

  // Zooms keeping the form's point under `anchor` (viewport coordinates) there.
  void ZoomAt(double zoom, QPoint anchor);
  // The next step of ZoomSteps() above (direction 1) or below (-1) the zoom.
  double NextStep(int direction) const;
  void Place(QWidget* w, const QRect& geometry);
  void PlaceAtZoom(QWidget* w, const QRect& geometry) const;
  int Scaled(int v) const;
  double FZoom = 1.0;
  int FWheelZoomRest = 0;  // Ctrl + wheel turned short of a notch
  QFont FBaseFont;
  // Every wheel event of the application, once per receiver.
  bool FilterWheel(QObject* watched, QEvent* event);
  TEventFilter FWheelFilter;
  TSvgRasteriser FSheet;
  // Widgets on the form, with their geometry at zoom 1.
  std::vector<std::pair<QPointer<QWidget>, QRect>> FPlaced;
};

}  // namespace karvelin
