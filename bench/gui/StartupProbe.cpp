// Starts either the real program or a minimal Qt Widgets program, and quits
// as soon as the first frame of its window is painted. measure.sh times it.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <cstring>
#include <memory>

#include "TBoardView.h"
#include "TMainWindow.h"
#include "TProgram.h"

namespace {
// Quits after the first paint event reaches the watched widget.
class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint && !fired) {
      fired = true;
      QTimer::singleShot(0, qApp, &QApplication::quit);
    }
    return false;
  }
  bool fired = false;
};
}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  FirstPaint watcher;
  const bool minimal = argc > 1 && std::strcmp(argv[1], "minimal") == 0;
  if (minimal) {
    QLabel label("Hello");
    label.resize(940, 661);
    label.installEventFilter(&watcher);
    label.show();
    return app.exec();
  }
  karvelin::TProgram program;
  program.MainWindow().Board().installEventFilter(&watcher);
  program.Show();
  return app.exec();
}
