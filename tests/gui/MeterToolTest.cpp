// The meter tool in the workspace: with the tool on, two clicks near a
// terminal put the leads on it at any zoom, the reading shows in the dock
// and follows the circuit, each reading goes into the history; a click far
// from every point puts no lead; with the tool off a click is the sheet's
// own; Escape takes the leads off; points are named as on the sheet. Time
// is stepped by hand.
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "TBoardView.h"
#include "TMainWindow.h"
#include "TMeter.h"
#include "TMeterPanel.h"
#include "TProgram.h"
#include "TScheduler.h"
#include "TWorkspace.h"
#include "Unit1.h"

using namespace karvelin;

class MeterToolTest : public QObject {
  Q_OBJECT

  QTemporaryDir FSettingsDir;

  struct Fixture {
    TProgram program;
    Fixture() {
      program.Workspace().ShowPlaced();
      QVERIFY(QTest::qWaitForWindowExposed(&program.Workspace()));
    }
    TMeterPanel& Panel() { return *program.Workspace().findChild<TMeterPanel*>(); }
    TBoardView& Board() { return program.MainWindow().Board(); }
    QAction& Tool() { return *program.Workspace().Action("actionMeter"); }
    void Run(int ms) {
      program.Scheduler().AdvanceBy(ms);
      QCoreApplication::processEvents();
      QCoreApplication::processEvents();
    }
    // Clicks `dx` screen pixels right of where the point is drawn.
    void ClickNear(const char* point, int dx) {
      const auto [x, y] = Panel().Meter().PointPlace(Panel().Meter().Point(point), 300, 800);
      const double zoom = Board().Zoom();
      QTest::mouseClick(&Board(), Qt::LeftButton, {}, QPoint(int(x * zoom) + dx, int(y * zoom)));
    }
    QString Reading() { return program.Workspace().findChild<QLabel*>("MeterReading")->text(); }
  };

 private slots:
  void initTestCase() {
    QVERIFY(FSettingsDir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, FSettingsDir.path());
  }

  void leadsSnapAtAnyZoomAndTheReadingFollowsTheCircuit() {
    Fixture f;
    for (auto* b : {f.program.Form1().chb_SP, f.program.Form1().chb_sp2, f.program.Form1().chb_z,
                    f.program.Form1().chb_z2})
      b->SetChecked(true);
    f.Run(3000);
    f.Tool().setChecked(true);
    QVERIFY(f.program.Workspace().findChild<QDockWidget*>("MeterDock")->isVisible());
    const TMeter& m = f.Panel().Meter();
    for (double zoom : {1.0, 2.0, 0.5}) {
      f.program.MainWindow().SetZoom(zoom);
      QCoreApplication::processEvents();
      f.ClickNear("М", 5);
      f.ClickNear("PK2.4", -5);
      QCOMPARE(f.Panel().Black(), m.Point("М"));
      QCOMPARE(f.Panel().Red(), m.Point("PK2.4"));
      QCOMPARE(f.Reading(), QStringLiteral("24.00 V"));
    }
    auto* history = f.program.Workspace().findChild<QTableWidget*>("MeterHistory");
    QCOMPARE(history->rowCount(), 3);
    QCOMPARE(history->item(0, 1)->text(), QStringLiteral("М"));
    QCOMPARE(history->item(0, 2)->text(), QStringLiteral("ПК стр20 4"));
    QCOMPARE(history->item(0, 3)->text(), QStringLiteral("24.00 V"));

    // ПК стр18's front contact opens: the repeater's coil loses its feed, live.
    f.program.MainWindow().SetZoom(1.0);
    f.program.Form1().Circuit().SetFault("PK_K1", TFaultKind::FrontOpen);
    f.Run(1000);
    QCOMPARE(f.Reading(), QStringLiteral("0.00 V"));
    QCOMPARE(history->rowCount(), 3);

    // Far from every point: no lead; Escape takes them off.
    QTest::mouseClick(&f.Board(), Qt::LeftButton, {}, QPoint(5, 300));
    QCOMPARE(f.Panel().Black(), m.Point("М"));
    QTest::keyClick(&f.program.Workspace(), Qt::Key_Escape);
    QCOMPARE(f.Panel().Black(), -1);
    QCOMPARE(f.Panel().Red(), -1);

    // The tool off: a click is the sheet's own.
    f.Tool().setChecked(false);
    f.ClickNear("М", 0);
    QCOMPARE(f.Panel().Black(), -1);
  }

  void pointsAreNamedAsOnTheSheet() {
    Fixture f;
    const TMeter& m = f.Panel().Meter();
    const std::pair<const char*, const char*> names[] = {
        {"NPS.1", "НПС 1"},          {"PPS_PK2.141", "ППС 141"}, {"SP_K1.12", "СП 8-22СП 12"},
        {"Dvig2.Л1", "СП-6 стр20 Л1"}, {"П", "П"},               {"@210,890", "junction"},
    };
    for (const auto& [node, shown] : names) QCOMPARE(TMeterPanel::PointName(m, m.Point(node)), QString(shown));
  }
};

QTEST_MAIN(MeterToolTest)
#include "MeterToolTest.moc"
