#include "TViewer3DPanel.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include "TGLSceneViewer.h"
#include "TPointMachineScene.h"
#include "TPointMachineView3D.h"
#include "TSessionContext.h"
#include "Unit1.h"

namespace karvelin {

namespace {

// The sheet's view lights the machine the same way.
const QColor cAmbient(110, 110, 115);
constexpr double cKeyTurn = 5;       // degrees per arrow key
constexpr double cKeyZoom = 1.15;    // distance ratio per + or -
constexpr int cFollowInterval = 40;  // ms between repaints while the machine moves

}  // namespace

TViewer3DPanel::TViewer3DPanel(TSessionContext& context, QWidget* parent)
    : QWidget(parent), FForm(context.Form), FScene(context.PointMachine.Scene()) {
  setObjectName("Viewer3DPanel");
  setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(200, 180);
  // The panel is made with the session, before anyone could turn the sheet's
  // view: its camera is where the layout places it.
  FHomePosition = FScene.GLCamera1().Position();
  FHomeUp = FScene.GLCamera1().Up();
  ResetView();
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  auto* reset = new QPushButton(tr("Reset view"));
  reset->setObjectName("Reset3DView");
  auto* closer = new QPushButton(QStringLiteral("+"));
  closer->setToolTip(tr("Closer (+)"));
  auto* farther = new QPushButton(QStringLiteral("−"));
  farther->setToolTip(tr("Farther (-)"));
  for (QPushButton* b : {reset, closer, farther}) {
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::TabFocus);
    bar->addWidget(b);
  }
  bar->addStretch(1);
  layout->addLayout(bar);
  layout->addStretch(1);
  connect(reset, &QPushButton::clicked, this, &TViewer3DPanel::ResetView);
  connect(closer, &QPushButton::clicked, this, [this] { Zoom(1 / cKeyZoom); });
  connect(farther, &QPushButton::clicked, this, [this] { Zoom(cKeyZoom); });
  setToolTip(tr("Drag or arrow keys: turn the machine; wheel or + and -: closer and farther"));
  // The scene tells only the sheet's view of its changes; this view follows
  // the machine while its motor runs, and once more when it stops.
  // The meshes are read after the window's first frame: drawn once there.
  connect(&context, &TSessionContext::modelsLoaded, this, &TViewer3DPanel::Changed);
  FFollow.setInterval(cFollowInterval);
  connect(&FFollow, &QTimer::timeout, this, [this] {
    const bool running = FForm.Dvigatel->Bsost();
    if (running || FWasRunning) Changed();
    FWasRunning = running;
  });
}

TViewer3DPanel::~TViewer3DPanel() = default;

void TViewer3DPanel::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!FView) {
    FView = new TGLSceneViewer(this);
    FView->setObjectName("DockViewer3D");
    FView->setFocusProxy(this);
    FView->SetScene(&FScene.GLScene1());
    FView->SetCamera(&FCamera);
    FView->SetAmbientColor(cAmbient);
    FView->OnMouseDown = [this](TMouseButton, TShiftState, int x, int y) {
      FOrbit.Press(x, y);
      setFocus();
    };
    FView->OnMouseMove = [this](TShiftState shift, int x, int y) {
      if (!shift.Left) return;
      FOrbit.Drag(x, y);
      Changed();
    };
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, FView, 1);
    delete layout()->takeAt(2);  // the stretch that held the place
    FView->show();
  }
  FFollow.start();
}

void TViewer3DPanel::ResetView() {
  const TGLCamera& classic = FScene.GLCamera1();
  FCamera.SetTargetObject(classic.TargetObject());
  FCamera.SetFocalLength(classic.FocalLength());
  FCamera.SetDepthOfView(classic.DepthOfView());
  FCamera.SetPosition(FHomePosition);
  FCamera.SetUp(FHomeUp);
  FStartDistance = FCamera.DistanceToTarget();
  Changed();
}

void TViewer3DPanel::Zoom(double ratio) {
  const double d = FCamera.DistanceToTarget();
  const double wanted = std::clamp(d * ratio, FStartDistance * MinDistance, FStartDistance * MaxDistance);
  FCamera.AdjustDistanceToTarget(wanted / d);
  Changed();
}

void TViewer3DPanel::Orbit(double pitch, double turn) {
  FCamera.MoveAroundTarget(pitch, turn);
  Changed();
}

void TViewer3DPanel::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left: Orbit(0, cKeyTurn); break;
    case Qt::Key_Right: Orbit(0, -cKeyTurn); break;
    case Qt::Key_Up: Orbit(cKeyTurn, 0); break;
    case Qt::Key_Down: Orbit(-cKeyTurn, 0); break;
    case Qt::Key_Plus:
    case Qt::Key_Equal: Zoom(1 / cKeyZoom); break;
    case Qt::Key_Minus: Zoom(cKeyZoom); break;
    default: QWidget::keyPressEvent(event); return;
  }
  event->accept();
}

void TViewer3DPanel::wheelEvent(QWheelEvent* event) {
  // As the sheet's view: 1.1 to the power of a notch's 120 / 200.
  Zoom(TCameraOrbit::WheelRatio(event->angleDelta().y()));
  event->accept();
}

void TViewer3DPanel::Changed() {
  if (FView) FView->SceneChanged();
}

}  // namespace karvelin
