#pragma once
#include <QColor>
#include <QImage>
#include <QOpenGLWidget>

#include <functional>

#include "TGLSceneRenderer.h"
#include "TNotifyEvent.h"

namespace karvelin {

class TGLCamera;
class TGLScene;

// A widget that shows a scene through one of its cameras. It repaints when told
// the scene changed (SceneChanged), merging requests into the next frame, and
// reports presses and pointer moves in its own pixel coordinates.
class TGLSceneViewer : public QOpenGLWidget {
 public:
  explicit TGLSceneViewer(QWidget* parent = nullptr);

  TGLScene* Scene() const { return FScene; }
  void SetScene(TGLScene* scene);
  TGLCamera* Camera() const { return FCamera; }
  void SetCamera(TGLCamera* camera);
  QColor BackgroundColor() const { return FBackground; }
  void SetBackgroundColor(const QColor& color);
  // The light that reaches every face, lit by a lamp or not.
  QColor AmbientColor() const { return FAmbient; }
  void SetAmbientColor(const QColor& color);

  // Schedules a repaint; any number of calls before it make one frame.
  void SceneChanged() { update(); }
  // Renders a frame now and returns it.
  QImage RenderImage() { return grabFramebuffer(); }

  std::function<void(TMouseButton button, TShiftState shift, int x, int y)> OnMouseDown;
  std::function<void(TShiftState shift, int x, int y)> OnMouseMove;

 protected:
  void initializeGL() override;
  void paintGL() override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  TGLScene* FScene = nullptr;
  TGLCamera* FCamera = nullptr;
  QColor FBackground{240, 240, 240};
  QColor FAmbient{64, 64, 64};
  TGLSceneRenderer FRenderer;
};

}  // namespace karvelin
