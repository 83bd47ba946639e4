// The window's arrangement holds, on a real X server with the whole desktop
// program: started, arranged, quit and started again it comes back as it
// was left; a restart and an opened exercise keep it; through all of them
// the sheet keeps room to be read and the 3D dock shows the machine from its
// first frame, not only once it is resized.
#include <QDockWidget>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "TDesktopProgram.h"
#include "TGLSceneViewer.h"
#include "TInstructorBench.h"
#include "TMainWindow.h"
#include "TProgram.h"
#include "TWorkspace.h"

using namespace karvelin;

namespace {

// Less than this and the sheet cannot be worked with.
constexpr int cMinSheetWidth = 400;
constexpr int cMinSheetHeight = 300;

QDockWidget* Dock(TWorkspace& w, const char* name) { return w.findChild<QDockWidget*>(name); }

// The pixels the X server shows for a widget.
QImage OnScreen(QWidget* w) {
  const QPoint at = w->mapTo(w->window(), QPoint());
  return w->screen()->grabWindow(w->window()->winId(), at.x(), at.y(), w->width(), w->height()).toImage();
}

// The share of a picture's pixels that differ from its most common colour:
// a blank view is one colour.
double Drawn(const QImage& image) {
  QHash<QRgb, int> count;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ++count[image.pixel(x, y)];
  int most = 0;
  for (int n : count) most = std::max(most, n);
  const int all = image.width() * image.height();
  return all ? 1.0 - double(most) / all : 0;
}

}  // namespace

class LayoutUnderXTest : public QObject {
  Q_OBJECT

  QTemporaryDir FSettingsDir;

  // The sheet's viewport is large enough, and the 3D dock has drawn the
  // machine on the screen by itself (no resize, no event but time).
  static void CheckSheetAndViewer(TDesktopProgram& p, const char* when) {
    QWidget* sheet = p.Program().MainWindow().viewport();
    const QString what = QString("%1: sheet %2x%3").arg(when).arg(sheet->width()).arg(sheet->height());
    QVERIFY2(sheet->width() >= cMinSheetWidth && sheet->height() >= cMinSheetHeight, qPrintable(what));
    QWidget* viewer = p.Program().Workspace().findChild<QWidget*>("DockViewer3D");
    QVERIFY2(viewer && viewer->isVisible(), when);
    QTRY_VERIFY2_WITH_TIMEOUT(Drawn(OnScreen(viewer)) > 0.05, when, 15000);
  }

 private slots:
  void initTestCase() {
    QVERIFY(FSettingsDir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, FSettingsDir.path());
  }

  void arrangementHoldsOverQuitRestartAndExercise() {
    QRect arranged;
    {
      TDesktopProgram p(*qApp, TInstructorBench::TRole::Trainee);
      p.Show();
      TWorkspace& w = p.Program().Workspace();
      QVERIFY(QTest::qWaitForWindowExposed(&w));
      for (const char* name : {"OperatorDock", "Viewer3DDock", "EventDock", "TimingChartDock"})
        Dock(w, name)->toggleViewAction()->trigger();
      const QRect available = w.screen()->availableGeometry();
      w.setGeometry(available.adjusted(40, 60, -80, -50));
      QTest::qWait(300);
      // The chart beside the events is wide enough to read its rows.
      QDockWidget* chart = Dock(w, "TimingChartDock");
      QVERIFY2(chart->width() >= 300, qPrintable(QString::number(chart->width())));
      CheckSheetAndViewer(p, "arranged");
      arranged = w.geometry();
      w.close();
    }
    {
      TDesktopProgram p(*qApp, TInstructorBench::TRole::Trainee);
      p.Show();
      TWorkspace& w = p.Program().Workspace();
      QVERIFY(QTest::qWaitForWindowExposed(&w));
      QTest::qWait(300);
      QCOMPARE(w.geometry().size(), arranged.size());
      for (const char* name : {"OperatorDock", "Viewer3DDock", "EventDock", "TimingChartDock"})
        QVERIFY2(Dock(w, name)->isVisible(), name);
      CheckSheetAndViewer(p, "started again");

      // As large as the screen, as a maximised window is.
      w.setGeometry(w.screen()->availableGeometry());
      QTest::qWait(300);
      const QSize before = p.Program().MainWindow().size();
      CheckSheetAndViewer(p, "full screen");
      w.Action("actionRestart")->trigger();
      QTest::qWait(300);
      CheckSheetAndViewer(p, "restarted");
      QCOMPARE(p.Program().MainWindow().size(), before);
      QString error;
      QVERIFY2(p.Bench().OpenExercise(KARVELIN_EXERCISE, error), qPrintable(error));
      QTest::qWait(300);
      CheckSheetAndViewer(p, "exercise opened");
      // A finished attempt lets the window close without a question.
      p.Bench().FinishExercise();
      w.close();
    }
  }
};

QTEST_MAIN(LayoutUnderXTest)
#include "LayoutUnderXTest.moc"
