/*
 * Sets up the relay model window and connects its two halves: the viewer passes mouse input to the
 * scene, and the scene tells the viewer when it has changed. The wheel reaches the scene through
 * the window itself. Meshes are loaded last, at the end of the constructor.
 */
#include "TForm2.h"

#include <QCoreApplication>
#include <QWheelEvent>

#include "TDataFolder.h"
#include "TGLSceneViewer.h"

namespace karvelin {

namespace {

constexpr int cLeft = 395, cTop = 148, cWidth = 362, cHeight = 317;
constexpr int cViewerWidth = 353, cViewerHeight = 281;
const QColor cBtnFace(240, 240, 240);

}  // namespace

TForm2::TForm2(QWidget* parent, const std::string& modelFolder) : QWidget(parent, Qt::Window) {
  setObjectName("Form2");
  setWindowTitle("Form2");
  move(cLeft, cTop);
  resize(cWidth, cHeight);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, cBtnFace);
  setPalette(palette);
  setAutoFillBackground(true);

  // The window is the viewer's Qt parent and deletes it, so FViewer is never deleted by hand.
  FViewer = new TGLSceneViewer(this);
  FViewer->setObjectName("GLSceneViewer1");
  FViewer->setGeometry(0, 0, cViewerWidth, cViewerHeight);
  FViewer->SetScene(&FScene.GLScene1());
  FViewer->SetCamera(&FScene.GLCamera1());
  FViewer->OnMouseDown = [this](TMouseButton button, TShiftState shift, int x, int y) {
    FScene.MouseDown(button, shift, x, y);
  };
  FViewer->OnMouseMove = [this](TShiftState shift, int x, int y) {
    FScene.MouseMove(shift, x, y);
  };
  FScene.OnChange = [this] { FViewer->SceneChanged(); };

  // Runs after the wiring, so a change reported during loading finds a viewer to tell.
  FormCreate(modelFolder);
}

TForm2::~TForm2() {
  // Cut before the members are destroyed, so that the scene cannot call back into a window that is
  // going away.
  FScene.OnChange = nullptr;
  FModelFolder.clear();
}

void TForm2::FormCreate(const std::string& modelFolder) {
  // The search starts from the program's own folder, which needs a QCoreApplication to exist
  // already.
  FModelFolder = modelFolder.empty() ? TDataFolder::Find(QCoreApplication::applicationDirPath().toStdString())
                                     : modelFolder;
  // A load error is kept, not thrown, so the window is still built and the caller has to look at
  // CreateError().
  FCreateError = FScene.LoadMeshes(FModelFolder);
}

void TForm2::wheelEvent(QWheelEvent* event) {
  // Qt gives the angle in eighths of a degree, so a common 15-degree notch arrives as 120 or -120.
  FScene.Wheel(event->angleDelta().y());
  event->ignore();
}

}  // namespace karvelin
