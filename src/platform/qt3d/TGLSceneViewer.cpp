#include "TGLSceneViewer.h"

#include <QMouseEvent>

#include <cmath>

#include "TGLCamera.h"
#include "TGLScene.h"

namespace karvelin {

namespace {

TShiftState ShiftOf(const QMouseEvent& event) {
  TShiftState s;
  s.Shift = event.modifiers().testFlag(Qt::ShiftModifier);
  s.Ctrl = event.modifiers().testFlag(Qt::ControlModifier);
  s.Alt = event.modifiers().testFlag(Qt::AltModifier);
  s.Left = event.buttons().testFlag(Qt::LeftButton);
  s.Right = event.buttons().testFlag(Qt::RightButton);
  s.Middle = event.buttons().testFlag(Qt::MiddleButton);
  return s;
}

TGLColor ColorOf(const QColor& c) {
  return {float(c.redF()), float(c.greenF()), float(c.blueF()), 1};
}

}  // namespace

TGLSceneViewer::TGLSceneViewer(QWidget* parent) : QOpenGLWidget(parent) {
  // Moves are reported with or without a button held, as the handlers expect.
  setMouseTracking(true);
}

void TGLSceneViewer::SetScene(TGLScene* scene) {
  FScene = scene;
  update();
}

void TGLSceneViewer::SetCamera(TGLCamera* camera) {
  FCamera = camera;
  update();
}

void TGLSceneViewer::SetBackgroundColor(const QColor& color) {
  FBackground = color;
  update();
}

void TGLSceneViewer::SetAmbientColor(const QColor& color) {
  FAmbient = color;
  update();
}

void TGLSceneViewer::initializeGL() { FRenderer.Initialize(); }

void TGLSceneViewer::paintGL() {
  const qreal ratio = devicePixelRatioF();
  const int w = static_cast<int>(std::lround(width() * ratio));
  const int h = static_cast<int>(std::lround(height() * ratio));
  FRenderer.Render(FScene, FCamera, w, h, ColorOf(FBackground), ColorOf(FAmbient));
}

void TGLSceneViewer::mousePressEvent(QMouseEvent* event) {
  TMouseButton button = TMouseButton::mbLeft;
  if (event->button() == Qt::RightButton) button = TMouseButton::mbRight;
  else if (event->button() == Qt::MiddleButton) button = TMouseButton::mbMiddle;
  else if (event->button() != Qt::LeftButton) return QOpenGLWidget::mousePressEvent(event);
  const QPoint p = event->position().toPoint();
  if (OnMouseDown) OnMouseDown(button, ShiftOf(*event), p.x(), p.y());
}

void TGLSceneViewer::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (OnMouseMove) OnMouseMove(ShiftOf(*event), p.x(), p.y());
}

}  // namespace karvelin
