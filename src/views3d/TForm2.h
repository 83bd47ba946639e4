#pragma once
#include <QWidget>

#include <optional>
#include <string>

#include "EGLLoadError.h"
#include "TRelayModelScene.h"

namespace karvelin {

class TGLSceneViewer;

// The relay model window. It is created hidden; its creation handler loads the
// relay model from the Rele folder beside the program. Nothing in the program
// shows it; its orbit and zoom handlers work if it is shown.
class TForm2 : public QWidget {
 public:
  // modelFolder: where Dvig and Rele are; empty for the program's data folder.
  explicit TForm2(QWidget* parent = nullptr, const std::string& modelFolder = {});
  ~TForm2() override;

  // The error of the creation handler, if a model file could not be read; the
  // application reports it.
  const std::optional<EGLLoadError>& CreateError() const { return FCreateError; }
  const std::string& ModelFolder() const { return FModelFolder; }
  TRelayModelScene& Scene() { return FScene; }
  TGLSceneViewer& GLSceneViewer1() { return *FViewer; }

 protected:
  // FormMouseWheel: zooms; the event is left unhandled.
  void wheelEvent(QWheelEvent* event) override;

 private:
  void FormCreate(const std::string& modelFolder);

  TRelayModelScene FScene;
  TGLSceneViewer* FViewer = nullptr;
  std::string FModelFolder;
  std::optional<EGLLoadError> FCreateError;
};

}  // namespace karvelin
