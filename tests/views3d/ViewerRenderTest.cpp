// The viewers under a real X display with Mesa's OpenGL: the machine is drawn,
// a throw changes the picture, and the widgets pass mouse and wheel on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QWheelEvent>

#include <cstdlib>
#include <memory>

#include "TForm2.h"
#include "TGLSceneViewer.h"
#include "TPointMachineScene.h"
#include "TPointMachineViewer.h"

namespace karvelin {
namespace {

// Renders the viewers to images and compares them pixel by pixel, and sends them made-up Qt events
// to see the camera react. One QApplication serves the whole suite, while each test gets its own
// loaded scene and a shown viewer on it. Without a display or an OpenGL context the tests are
// skipped, not failed.
class ViewerRender : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // App stays null here, which is what SetUp checks to skip each test.
    if (!std::getenv("DISPLAY")) return;
    // The OpenGL widget needs a window system; offscreen gives none here.
    qputenv("QT_QPA_PLATFORM", "xcb");
    // QApplication keeps references to argc and argv for as long as it lives, so they must outlast
    // this function.
    static int argc = 1;
    static char name[] = "test_views3d_render";
    static char* argv[] = {name, nullptr};
    App = new QApplication(argc, argv);
  }

  void SetUp() override {
    if (!App) GTEST_SKIP() << "no X display";
    // Only a probe: the context is dropped when SetUp returns and the viewer does not use it.
    QOpenGLContext context;
    if (!context.create()) GTEST_SKIP() << "no OpenGL context";
    // A fatal failure in SetUp keeps the test body from running, so no test sees a half-loaded
    // scene.
    ASSERT_FALSE(Scene.LoadMeshes(KARVELIN_MODEL_ROOT).has_value());
    Viewer = std::make_unique<TPointMachineViewer>(Scene);
    Viewer->show();
    QApplication::processEvents();
  }

  // Pixels that differ from the background, and pixels that differ between two frames.
  static int Drawn(const QImage& image, QColor background) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
      // Each comparison adds 0 or 1; rgb() reports full opacity, so a difference in alpha alone
      // does not count.
      for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y).rgb() != background.rgb();
    }
    return n;
  }
  // The loops run over the size of a, so b must be at least as large.
  static int Changed(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
      for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    }
    return n;
  }

  // Takes the point in the widget's own coordinates. The event is handled before sendEvent
  // returns, so a test can check the scene at once.
  static void Send(QWidget* to, QEvent::Type type, QPoint at, Qt::MouseButton button,
                   Qt::MouseButtons held, Qt::KeyboardModifiers keys = Qt::NoModifier) {
    QMouseEvent event(type, at, to->mapToGlobal(at), button, held, keys);
    QApplication::sendEvent(to, &event);
  }

  inline static QApplication* App = nullptr;
  // Declared before Viewer so that it is destroyed after it, as the viewer draws from this scene.
  TPointMachineScene Scene;
  std::unique_ptr<TPointMachineViewer> Viewer;
};

TEST_F(ViewerRender, ShowsTheMachineAndAThrowChangesThePicture) {
  const QImage start = Viewer->RenderImage();
  ASSERT_EQ(start.size(), QSize(TPointMachineViewer::cWidth, TPointMachineViewer::cHeight));
  const int pixels = start.width() * start.height();
  EXPECT_GT(Drawn(start, Viewer->BackgroundColor()), pixels / 5);

  // Fifteen steps, from -13 to 15; the loop further down takes fifteen back, from 13 to -15.
  for (int a = -13; a <= 15; a += 2) {
    Scene.TimerDVTick(true, 1);
    Scene.Dvig3danim(1, a);
  }
  const QImage thrown = Viewer->RenderImage();
  EXPECT_GT(Changed(start, thrown), 200);

  // Back to the start-up pose: the same picture as at start (the motor shaft
  // spun on, so allow for it).
  for (int a = 13; a >= -15; a -= 2) {
    Scene.TimerDVTick(true, 0);
    Scene.Dvig3danim(0, a);
  }
  EXPECT_LT(Changed(start, Viewer->RenderImage()), 50);
}

TEST_F(ViewerRender, EmptyScenePaintsOnlyTheBackground) {
  // A fresh scene is needed because the fixture's own already holds the meshes.
  TPointMachineScene empty;
  TPointMachineViewer viewer(empty);
  viewer.SetBackgroundColor(QColor(10, 20, 30));
  viewer.show();
  EXPECT_EQ(Drawn(viewer.RenderImage(), QColor(10, 20, 30)), 0);
}

TEST_F(ViewerRender, DragInTheViewerOrbitsTheCameraUnlessShiftIsHeld) {
  const TVector3 start = Scene.GLCamera1().Position();
  Send(Viewer.get(), QEvent::MouseButtonPress, {100, 80}, Qt::LeftButton, Qt::LeftButton);
  // The same move is sent twice, first with Shift and then without, so only the key can explain
  // the different outcome. The relay scene differs: there a left drag orbits with Shift held too.
  Send(Viewer.get(), QEvent::MouseMove, {90, 80}, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(Scene.GLCamera1().Position(), start);
  Send(Viewer.get(), QEvent::MouseMove, {90, 80}, Qt::NoButton, Qt::LeftButton);
  EXPECT_NE(Scene.GLCamera1().Position(), start);
  EXPECT_EQ(Scene.DragOriginX(), 90);
}

TEST_F(ViewerRender, RelayWindowIsCreatedHiddenWithItsModel) {
  TForm2 form(nullptr, KARVELIN_MODEL_ROOT);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.windowTitle(), "Form2");
  EXPECT_EQ(form.GLSceneViewer1().geometry(), QRect(0, 0, 353, 281));
  EXPECT_FALSE(form.CreateError().has_value());
  EXPECT_FALSE(form.Scene().Rele().Empty());
  EXPECT_EQ(form.ModelFolder(), KARVELIN_MODEL_ROOT);

  // Its wheel zooms even though nothing shows it.
  const double distance = form.Scene().GLCamera1().DistanceToTarget();
  // The angle delta of 120 is one notch of an ordinary wheel, sent to the form itself and not to
  // the viewer inside it.
  QWheelEvent wheel({10, 10}, form.mapToGlobal(QPoint(10, 10)), {}, {0, 120}, Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&form, &wheel);
  // A positive delta moves the camera away; a delta of -120 gives the inverse, 1 / 1.0589 =
  // 0.9444.
  EXPECT_NEAR(form.Scene().GLCamera1().DistanceToTarget() / distance, 1.0589, 5e-5);

  // Shown, it draws the relay.
  form.show();
  QApplication::processEvents();
  // The viewer has 353 x 281 = 99193 pixels, so this asks for about one percent of them.
  EXPECT_GT(Drawn(form.GLSceneViewer1().RenderImage(), form.GLSceneViewer1().BackgroundColor()), 1000);
}

TEST_F(ViewerRender, RelayWindowWithoutItsModelsStillOpens) {
  TForm2 form(nullptr, "/nonexistent/karvelin");
  ASSERT_TRUE(form.CreateError().has_value());
  // With no file present, the name reported is that of the first one the loading tries.
  EXPECT_EQ(form.CreateError()->FileName(), "/nonexistent/karvelin/Rele/rel.3ds");
  EXPECT_TRUE(form.Scene().GLMaterialLibrary1().TexturePaths().empty());
}

}  // namespace
}  // namespace karvelin
