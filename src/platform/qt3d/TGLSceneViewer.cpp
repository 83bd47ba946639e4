/*
 * Renders a fresh frame at each paint: RenderFrame gets a bound framebuffer from MakeCurrent, lets
 * the scene renderer draw into it, reads the result back into FFrame and releases the context, and
 * the painter then shows that picture. The context, surface and framebuffer are created at the
 * first frame rather than with the widget. Mouse events are translated into the program's own
 * button and shift types and passed to the handlers, if set.
 */
#include "TGLSceneViewer.h"

#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QPainter>

#include <algorithm>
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
  // Taken from the buttons held, which at a press include the one just pressed.
  s.Left = event.buttons().testFlag(Qt::LeftButton);
  s.Right = event.buttons().testFlag(Qt::RightButton);
  s.Middle = event.buttons().testFlag(Qt::MiddleButton);
  return s;
}

TGLColor ColorOf(const QColor& c) {
  return {float(c.redF()), float(c.greenF()), float(c.blueF()), 1};
}

}  // namespace

TGLSceneViewer::TGLSceneViewer(QWidget* parent) : QWidget(parent) {
  // Moves are reported with or without a button held, as the handlers expect.
  setMouseTracking(true);
  // Qt does not clear the area before a paint, so the frame has to cover the whole widget.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

TGLSceneViewer::~TGLSceneViewer() {
  // The framebuffer goes while its context is current.
  if (FContext && FSurface && FContext->makeCurrent(FSurface.get())) {
    FFramebuffer.reset();
    FContext->doneCurrent();
  }
}

// On true the context is current and the framebuffer bound, and the caller must release both. A
// failure to create the context or make it current is remembered in FGLFailed, so later frames go
// straight to the plain background.
bool TGLSceneViewer::MakeCurrent(int width, int height) {
  if (FGLFailed) return false;
  if (!FContext) {
    FContext = std::make_unique<QOpenGLContext>();
    FSurface = std::make_unique<QOffscreenSurface>();
    FSurface->setFormat(FContext->format());
    FSurface->create();
    if (!FContext->create() || !FSurface->isValid()) {
      FGLFailed = true;
      return false;
    }
  }
  if (!FContext->makeCurrent(FSurface.get())) {
    FGLFailed = true;
    return false;
  }
  if (!FRendererReady) {
    FRenderer.Initialize();
    FRendererReady = true;
  }
  if (!FFramebuffer || FFramebuffer->size() != QSize(width, height)) {
    FFramebuffer = std::make_unique<QOpenGLFramebufferObject>(
        QSize(width, height), QOpenGLFramebufferObject::CombinedDepthStencil);
  }
  return FFramebuffer->isValid() && FFramebuffer->bind();
}

void TGLSceneViewer::RenderFrame() {
  const qreal ratio = devicePixelRatioF();
  // A width of 301 at ratio 1.5 gives 451.5, rounded to 452; the minimum of 1 keeps the image
  // valid for an empty widget.
  const int w = std::max(1, static_cast<int>(std::lround(width() * ratio)));
  const int h = std::max(1, static_cast<int>(std::lround(height() * ratio)));
  if (!MakeCurrent(w, h)) {
    FFrame = QImage(w, h, QImage::Format_RGB32);
    FFrame.fill(FBackground);
    return;
  }
  FRenderer.Render(FScene, FCamera, w, h, ColorOf(FBackground), ColorOf(FAmbient));
  // OpenGL's rows run from the bottom up, so the image is flipped.
  FFrame = FFramebuffer->toImage(true);
  // Lets the painter show the w x h device pixels at the widget's own size.
  FFrame.setDevicePixelRatio(ratio);
  FFramebuffer->release();
  FContext->doneCurrent();
  ++FFrames;
}

QImage TGLSceneViewer::RenderImage() {
  RenderFrame();
  return FFrame;
}

void TGLSceneViewer::paintEvent(QPaintEvent*) {
  RenderFrame();
  QPainter p(this);
  p.drawImage(0, 0, FFrame);
}

// The scene is not owned: it must stay alive while it is set here, and null shows just the
// background.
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

void TGLSceneViewer::mousePressEvent(QMouseEvent* event) {
  TMouseButton button = TMouseButton::mbLeft;
  if (event->button() == Qt::RightButton) button = TMouseButton::mbRight;
  else if (event->button() == Qt::MiddleButton) button = TMouseButton::mbMiddle;
  else if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  const QPoint p = event->position().toPoint();
  if (OnMouseDown) OnMouseDown(button, ShiftOf(*event), p.x(), p.y());
}

void TGLSceneViewer::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (OnMouseMove) OnMouseMove(ShiftOf(*event), p.x(), p.y());
}

}  // namespace karvelin
