#pragma once
#include <QColor>
#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

#include "TFramePacer.h"
#include "TGLSceneRenderer.h"
#include "TNotifyEvent.h"

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;

namespace karvelin {

class TGLCamera;
class TGLScene;

// A widget that shows a scene through one of its cameras. It repaints when told
// the scene changed (SceneChanged), merging requests into the next frame, and
// reports presses and pointer moves in its own pixel coordinates.
//
// The scene is rendered with OpenGL into an offscreen framebuffer and the
// frame is shown as a picture: an OpenGL widget would make the whole window
// compose through OpenGL at every update of any widget, which costs dearly
// where OpenGL runs in software. Without OpenGL it shows its background.
class TGLSceneViewer : public QWidget {
 public:
  explicit TGLSceneViewer(QWidget* parent = nullptr);
  ~TGLSceneViewer() override;

  TGLScene* Scene() const { return FScene; }
  void SetScene(TGLScene* scene);
  TGLCamera* Camera() const { return FCamera; }
  void SetCamera(TGLCamera* camera);
  QColor BackgroundColor() const { return FBackground; }
  void SetBackgroundColor(const QColor& color);
  // The light that reaches every face, lit by a lamp or not.
  QColor AmbientColor() const { return FAmbient; }
  void SetAmbientColor(const QColor& color);

  // Schedules a repaint at the next frame (at most 60 a second); any number
  // of calls before it make one frame.
  void SceneChanged() { FPacer.RequestAll(); }
  // Renders a frame now and returns it.
  QImage RenderImage();
  // Frames rendered so far (for measurements).
  long long Frames() const { return FFrames; }

  std::function<void(TMouseButton button, TShiftState shift, int x, int y)> OnMouseDown;
  std::function<void(TShiftState shift, int x, int y)> OnMouseMove;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  TGLScene* FScene = nullptr;
  TGLCamera* FCamera = nullptr;
  QColor FBackground{240, 240, 240};
  QColor FAmbient{64, 64, 64};
  bool MakeCurrent(int width, int height);
  void RenderFrame();

  TGLSceneRenderer FRenderer;
  TFramePacer FPacer{*this};
  std::unique_ptr<QOpenGLContext> FContext;
  std::unique_ptr<QOffscreenSurface> FSurface;
  std::unique_ptr<QOpenGLFramebufferObject> FFramebuffer;
  bool FGLFailed = false;
  bool FRendererReady = false;
  QImage FFrame;
  long long FFrames = 0;
};

}  // namespace karvelin
