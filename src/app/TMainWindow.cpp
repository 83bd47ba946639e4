#include "TMainWindow.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

#include "TBoardView.h"
#include "TQtCheckBox.h"
#include "TQtRadioGroup.h"
#include "TQtTrackBar.h"
#include "TRealTimeDriver.h"
#include "Unit1.h"

namespace karvelin {

QPoint TMainWindow::ToContent(int x, int y) { return {x, y + TForm1::InitialScrollY}; }

TMainWindow::TMainWindow(TForm1& form, TRealTimeDriver& driver, QWidget* viewer3d)
    : FForm(form), FDriver(driver) {
  setObjectName("Form1");
  setWindowTitle(QString::fromStdString(form.Caption()));
  setBackgroundRole(QPalette::Button);
  setFrameShape(QFrame::NoFrame);

  FContent = new QWidget;
  FContent->setFixedSize(TForm1::PictureWidth, TForm1::PictureHeight);

  // The board covers the circuit picture's rectangle.
  const TRect area = form.im_ch->BoundsRect();
  FBoard = std::make_unique<TBoard>(form, area);
  FBoard->SetTextRenderer(&FText);
  FAids = std::make_unique<TBoardAids>(form, *FBoard);
  FBoardView = new TBoardView(*FBoard, FContent);
  FBoardView->setObjectName("im_ch");
  FBoardView->move(0, 0);
  FBoardView->OnClick = [this, area](TPoint p) {
    FDriver.Sync();
    FForm.ClickAt({p.X + area.Left, p.Y + area.Top});
  };
  form.Label1->SetTextRenderer(&FText);

  // Windowed controls in tab order; the hidden check boxes stay models.
  auto sync = [this] { FDriver.Sync(); };
  QWidget* previous = nullptr;
  auto place = [&](QWidget* w, const TControl& model) {
    w->move(ToContent(model.Left(), model.Top()));
    if (previous) QWidget::setTabOrder(previous, w);
    previous = w;
  };
  for (TCheckBox* b : {form.chb_SP, form.chb_sp2, form.chb_z, form.chb_z2, form.chb_VK}) {
    auto* w = new TQtCheckBox(*b, sync, FContent);
    place(w, *b);
    FRefresher.Bind(b, [w] { w->Refresh(); });
  }
  auto* rgSk = new TQtRadioGroup(*form.rg_sk, sync, FContent);
  place(rgSk, *form.rg_sk);
  FRefresher.Bind(form.rg_sk, [rgSk] { rgSk->Refresh(); });
  auto* rgU = new TQtRadioGroup(*form.RG_U, sync, FContent);
  place(rgU, *form.RG_U);
  FRefresher.Bind(form.RG_U, [rgU] { rgU->Refresh(); });
  auto* speed = new TQtTrackBar(*form.tb_speed, sync, FContent);
  place(speed, *form.tb_speed);
  FRefresher.Bind(form.tb_speed, [speed] { speed->Refresh(); });
  auto* bdr = new TQtCheckBox(*form.chb_bdr, sync, FContent);
  place(bdr, *form.chb_bdr);
  FRefresher.Bind(form.chb_bdr, [bdr] { bdr->Refresh(); });
  FLastInTabOrder = previous;
  if (viewer3d) SetViewer3D(viewer3d);
  form.SetChangeObserver(&FRefresher);

  setWidget(FContent);
  setWidgetResizable(false);
  move(FrameLeft, FrameTop);
  resize(ClientWidth, ClientHeight);
  // The wheel anywhere in the window reaches the window's wheel handler.
  qApp->installEventFilter(this);
}

TMainWindow::~TMainWindow() {
  qApp->removeEventFilter(this);
  // The widgets go before the board they show.
  delete takeWidget();
  FAids.reset();
  FForm.SetChangeObserver(nullptr);
  FForm.Label1->SetTextRenderer(nullptr);
}

void TMainWindow::SetViewer3D(QWidget* viewer3d) {
  const TWinControl& place = *FForm.GLSceneViewer1;
  viewer3d->setParent(FContent);
  viewer3d->setObjectName("GLSceneViewer1");
  viewer3d->setGeometry(QRect(ToContent(place.Left(), place.Top()), QSize(place.Width(), place.Height())));
  if (FLastInTabOrder) QWidget::setTabOrder(FLastInTabOrder, viewer3d);
  FLastInTabOrder = viewer3d;
  viewer3d->show();
}

void TMainWindow::showEvent(QShowEvent* event) {
  QScrollArea::showEvent(event);
  if (!FScrolledOnce) {
    FScrolledOnce = true;
    verticalScrollBar()->setValue(TForm1::InitialScrollY);
    horizontalScrollBar()->setValue(0);
  }
}

bool TMainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel) {
    auto* w = qobject_cast<QWidget*>(watched);
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (w && (w == this || isAncestorOf(w))) {
      // A wheel event that nobody takes travels up through the parents, as a
      // new event each time: take it once, where it first arrives.
      const bool passedUp = FLastWheel.Widget && w->isAncestorOf(FLastWheel.Widget) &&
                            wheel->timestamp() == FLastWheel.Timestamp &&
                            wheel->globalPosition() == FLastWheel.Global &&
                            wheel->angleDelta() == FLastWheel.Delta;
      FLastWheel = {w, wheel->timestamp(), wheel->globalPosition(), wheel->angleDelta()};
      if (!passedUp) {
        FDriver.Sync();
        FForm.FormMouseWheel(wheel->angleDelta().y());
      }
    }
  }
  return QScrollArea::eventFilter(watched, event);
}

}  // namespace karvelin
