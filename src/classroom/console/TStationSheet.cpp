/*
 * Shows one station's circuit by replaying its log in a mirror and then following it live. A
 * history message must come first: it loads the mirror and puts a new board view in the scroll
 * area. Clock and action messages then move the same mirror on, and those that arrive while
 * nothing is loaded are dropped.
 */
#include "TStationSheet.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "TBoardView.h"

namespace karvelin {

TStationSheet::TStationSheet(const QString& station, const QString& trainee, QWidget* parent)
    : QWidget(parent, Qt::Window) {
  setObjectName("StationSheet");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(tr("%1 (%2): the station's sheet, read-only").arg(station, trainee));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  FStatus = new QLabel(tr("Waiting for the station's log…"));
  FStatus->setObjectName("SheetStatus");
  FStatus->setContentsMargins(8, 4, 8, 4);
  layout->addWidget(FStatus);
  FScroll = new QScrollArea;
  FScroll->setWidgetResizable(false);
  layout->addWidget(FScroll, 1);
  resize(1200, 800);
}

TStationSheet::~TStationSheet() = default;

void TStationSheet::Rebuild() {
  // The board belongs to the mirror's window, which Load makes anew.
  auto* view = new TBoardView(FMirror.Runner().Board());
  FScroll->setWidget(view);
  FView = view;
  FScroll->verticalScrollBar()->setValue(FScroll->verticalScrollBar()->maximum());
}

void TStationSheet::Follow(const TClassMessage& m) {
  std::string why;
  const auto t = m.Number("t");
  if (m.Kind() == "history") {
    if (m.Get("complete") != "1") {
      FStatus->setText(tr("The station's log is too long to show its sheet."));
      return;
    }
    // The view lets go of the old board before the mirror makes a new one.
    delete FScroll->takeWidget();
    FView = nullptr;
    // Cleared before loading, so that after a log that fails to load, later clocks and actions are
    // ignored until a good history arrives.
    FLoaded = false;
    if (!FMirror.Load(m.Body(), why)) {
      FStatus->setText(tr("The station's log does not read: %1").arg(QString::fromStdString(why)));
      return;
    }
    FLoaded = true;
    Rebuild();
  } else if (!FLoaded || !t) {
    return;
  } else if (m.Kind() == "clock") {
    FMirror.AdvanceTo(*t);
  } else if (m.Kind() == "action") {
    // An action the mirror refuses leaves the status line and the view as they were.
    if (!FMirror.Apply(*t, m.Get("command"), why)) return;
  }
  FStatus->setText(tr("Live, read-only. Station time %1 s").arg(double(FMirror.Now()) / 1000.0, 0, 'f', 1));
  if (FView) FView->update();
}

}  // namespace karvelin
