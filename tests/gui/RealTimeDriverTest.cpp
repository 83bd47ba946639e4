// The real-time driver: the virtual clock follows the monotonic one, ticks
// run in order, and the program sleeps between them.
#include <QElapsedTimer>
#include <QtTest>
#include <vector>

#include "TForm.h"
#include "TRealTimeDriver.h"
#include "TScheduler.h"
#include "TTimer.h"

using namespace karvelin;

class RealTimeDriverTest : public QObject {
  Q_OBJECT

 private slots:
  void ticksFollowTheClockInOrder() {
    TScheduler scheduler;
    TForm root(nullptr, &scheduler);
    std::vector<std::int64_t> ticks;
    auto* t = new TTimer(&root);
    t->SetInterval(40);
    t->OnTimer = [&](TComponent*) { ticks.push_back(scheduler.Now()); };
    TRealTimeDriver driver(scheduler);
    driver.Start();
    QTest::qWait(450);
    // A tick for every 40 ms that passed (the last may be due this moment),
    // each at its own virtual time.
    const auto due = std::size_t(driver.Elapsed() / 40);
    QVERIFY2(ticks.size() + 1 >= due && ticks.size() <= due, qPrintable(QString("%1 of %2").arg(ticks.size()).arg(due)));
    for (std::size_t i = 0; i < ticks.size(); ++i) QCOMPARE(ticks[i], std::int64_t(40 * (i + 1)));
    // It woke about once per tick, not in a polling loop.
    QVERIFY(driver.WakeUps() <= std::int64_t(ticks.size()) + 2);
  }

  void aStallIsCaughtUpTickByTick() {
    TScheduler scheduler;
    TForm root(nullptr, &scheduler);
    std::vector<std::int64_t> ticks;
    auto* t = new TTimer(&root);
    t->SetInterval(10);
    t->OnTimer = [&](TComponent*) { ticks.push_back(scheduler.Now()); };
    TRealTimeDriver driver(scheduler);
    driver.Start();
    QElapsedTimer busy;
    busy.start();
    while (busy.elapsed() < 100) {
    }  // the event loop is held up
    driver.Sync();
    QVERIFY(ticks.size() >= 9);
    for (std::size_t i = 0; i < ticks.size(); ++i) QCOMPARE(ticks[i], std::int64_t(10 * (i + 1)));
  }

  void inputAfterSyncHappensAtTheCurrentTime() {
    TScheduler scheduler;
    TRealTimeDriver driver(scheduler);
    driver.Start();
    QTest::qWait(120);
    driver.Sync();
    QVERIFY(scheduler.Now() >= 100);
  }
};

QTEST_GUILESS_MAIN(RealTimeDriverTest)
#include "RealTimeDriverTest.moc"
