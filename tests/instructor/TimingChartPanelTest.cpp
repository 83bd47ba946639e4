// The timing chart dock's content on the offscreen platform: cursors land on
// the edges clicked near and read the time between them; rows follow the
// trainee's choice and order; zoom keeps the moment under the pointer;
// exports write a picture and a dump of the rows shown.
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <sstream>

#include <QComboBox>
#include <QTableWidget>
#include <QTranslator>

#include <map>

#include "TCircuit.h"
#include "TElementCatalog.h"
#include "TExercisePanel.h"
#include "TInstructorPanel.h"
#include "TScenarioRunner.h"
#include "TScenarioScript.h"
#include "TTimingChartPanel.h"
#include "TTimingChartView.h"
#include "TTimingRecorder.h"
#include "VcdReader.h"

using karvelin::TTimingChartView;

class TimingChartPanelTest : public QObject {
  Q_OBJECT
  karvelin::TScenarioRunner FRunner;
  karvelin::TTimingRecorder FRecorder{FRunner.Form()};

  // The x of a time in the view, and the y of the middle of a row shown.
  static int XOf(const TTimingChartView& v, double t) { return int(TTimingChartView::NameWidth + (t - v.Left()) / v.Scale()); }
  static int YOf(int index) { return TTimingChartView::AxisHeight + index * TTimingChartView::RowHeight + 10; }

 private slots:
  void initTestCase() {
    karvelin::TScenarioScript script;
    QVERIFY(script.Parse("set chb_SP on\nset chb_sp2 on\nset chb_z on\nset chb_z2 on\nwait 3000\nselect rg_sk 2\nwait 9000\n",
                         FRunner.Catalog()));
    std::ostringstream log;
    karvelin::TScenarioHooks hooks;
    hooks.Observers = {&FRecorder};
    FRunner.Run(script, log, hooks);
  }

  void cursorsSnapToTheEdgesOfTheRowClicked() {
    karvelin::TTimingChartPanel panel(FRecorder);
    panel.resize(1000, 400);
    panel.show();
    TTimingChartView& v = panel.View();
    v.SetFollow(false);
    v.SetView(2600, 5.0);  // 5 ms a pixel
    panel.ChooseRows({"NPS coil", "NPS neutral"});
    // A few pixels beside the edges: A on the coil fed at 3000, B on the
    // armature up at 3702 (the second row).
    QTest::mouseClick(&v, Qt::LeftButton, {}, QPoint(XOf(v, 3012), YOf(0)));
    QTest::mouseClick(&v, Qt::RightButton, {}, QPoint(XOf(v, 3690), YOf(1)));
    QCOMPARE(*v.CursorA(), std::int64_t(3000));
    QCOMPARE(*v.CursorB(), std::int64_t(3702));
    QVERIFY(v.CursorText().endsWith("702 ms"));
    // Far from any edge a click stays where it is.
    QTest::mouseClick(&v, Qt::LeftButton, {}, QPoint(XOf(v, 5000), YOf(0)));
    QVERIFY(std::abs(*v.CursorA() - 5000) <= 5);
  }

  void rowsFollowTheChoiceAndOrderAndZoomKeepsThePointer() {
    karvelin::TTimingChartPanel panel(FRecorder);
    panel.resize(1000, 400);
    panel.ChooseRows({"L_Y", "NPS_K1", "NPS neutral"});
    const std::vector<std::size_t> expected = {std::size_t(FRecorder.Find("L_Y")), std::size_t(FRecorder.Find("NPS_K1")),
                                               std::size_t(FRecorder.Find("NPS neutral"))};
    QCOMPARE(panel.View().Rows(), expected);
    // Unticking the first row in the list takes it off the chart.
    panel.RowList().item(0)->setCheckState(Qt::Unchecked);
    QCOMPARE(panel.View().Rows().size(), std::size_t(2));
    QCOMPARE(panel.View().Rows().front(), std::size_t(FRecorder.Find("NPS_K1")));

    TTimingChartView& v = panel.View();
    v.SetView(0, 10.0);
    const double under = v.Left() + 300 * v.Scale();
    v.ZoomBy(0.25, 300);
    QCOMPARE(v.Scale(), 2.5);
    QVERIFY(std::abs(v.Left() + 300 * v.Scale() - under) < 1e-6);
    QVERIFY(!v.Follow());
  }

  void exportsAPictureAndADumpOfTheRowsShown() {
    QTemporaryDir dir;
    karvelin::TTimingChartPanel panel(FRecorder);
    panel.resize(800, 300);
    panel.ChooseRows({"NPS coil", "L_Y"});
    QString error;
    QVERIFY2(panel.ExportPng(dir.filePath("chart.png"), error), qPrintable(error));
    QImage picture(dir.filePath("chart.png"));
    QCOMPARE(picture.width(), panel.View().width());
    QVERIFY(panel.ExportVcd(dir.filePath("chart.vcd"), error));
    std::ifstream in(dir.filePath("chart.vcd").toStdString());
    const TVcdDump dump = TVcdDump::Read(in);
    QCOMPARE(dump.Values.size(), std::size_t(2));
    QCOMPARE(dump.At("karvelin.NPS.coil", 3000), '1');
    QCOMPARE(dump.At("karvelin.L_Y", 11999), '1');
    QVERIFY(!panel.ExportVcd(dir.filePath("missing/chart.vcd"), error));
    QVERIFY(error.contains("missing"));
  }

  void exerciseTaskFlowsInParagraphs() {
    const struct {
      const char* Task;
      const char* Html;
    } cases[] = {
        {"The point has been thrown. The machines show it went over,\nbut the red lamp lit.",
         "<p>The point has been thrown. The machines show it went over, but the red lamp lit.</p>"},
        {"One.\n\n  Two\n  lines.", "<p>One.</p><p>Two lines.</p>"},
        {"Check:\n- plus\n- minus\n1) lamps", "<p>Check:<br>- plus<br>- minus<br>1) lamps</p>"},
        {"R < 18 & <b>", "<p>R &lt; 18 &amp; &lt;b&gt;</p>"},
    };
    for (const auto& c : cases) QCOMPARE(karvelin::TExercisePanel::TaskHtml(c.Task), QString(c.Html));
  }

  void russianTextsAreBuiltIn() {
    QTranslator translator;
    QVERIFY(translator.load(":/i18n/instructor_ru.qm"));
    QCOMPARE(translator.translate("karvelin::TInstructorBench", "Timing chart"), QString("Временная диаграмма"));
  }

  // The chooser offers what the circuit takes, and nothing it refuses: every
  // kind offered is set on a circuit of its own, and the elements listed are
  // the circuit's faultable ones.
  void instructorPanelOffersEachElementItsOwnFaults() {
    karvelin::TScenarioRunner runner;
    karvelin::TCircuit& circuit = runner.Form().Circuit();
    std::vector<std::string> commands;
    karvelin::TInstructorPanel panel(circuit, [&](const std::string& c) {
      commands.push_back(c);
      return std::string(c.find("Z9") != std::string::npos ? "unknown element 'Z9'" : "");
    });
    QTableWidget& table = panel.Table();
    // 31 contacts, 20 relays (the motors among them), the line wires, 3 lamps.
    QCOMPARE(table.rowCount(), 31 + 20 + 2 + 3);
    QCOMPARE(std::size_t(table.rowCount()), circuit.FaultableElements().size());
    auto kinds = [&](int row) {
      QStringList list;
      auto* chooser = qobject_cast<QComboBox*>(table.cellWidget(row, 1));
      for (int i = 1; i < chooser->count(); ++i) list << chooser->itemData(i).toString();
      return list;
    };
    std::map<QString, QStringList> offered;
    for (int row = 0; row < table.rowCount(); ++row) {
      // The row shows the sheet's name and keeps the element's own.
      const QString name = table.item(row, 0)->data(Qt::UserRole).toString();
      offered[name] = kinds(row);
      QVERIFY2(!offered[name].isEmpty(), qPrintable(name));
      for (const QString& kind : offered[name]) {
        bool known = false;
        const karvelin::TFaultKind k = karvelin::TCircuit::FaultByName(kind.toStdString(), known);
        QVERIFY2(known && circuit.SetFault(name.toStdString(), k), qPrintable(name + ' ' + kind));
      }
      circuit.RepairAll();
    }
    const QStringList contact{"front-open", "back-open", "front-welded", "back-welded"};
    const QStringList relay{"coil-open", "stuck"};
    const struct {
      const char* Element;
      QStringList Kinds;
    } cases[] = {
        {"NPS", relay},          {"PPS", relay},           {"Dvigatel", {"obstructed"}},
        {"Dvig2", {"obstructed"}}, {"NPS_K1", contact},    {"L_Y", {"burnt-out"}},
        {"L1", {"broken"}},      {"L2", {"broken"}},
    };
    for (const auto& c : cases) QCOMPARE(offered[c.Element], c.Kinds);
    for (const char* never : {"chb_SP", "rg_sk", "im_ch"}) QVERIFY(!offered.count(never));

    QVERIFY(panel.SetFault("MK", "coil-open"));
    QVERIFY(panel.SetFault("MK", ""));
    QVERIFY(!panel.SetFault("Z9", "stuck"));
    panel.RepairAll();
    QCOMPARE(commands, std::vector<std::string>({"fault MK coil-open", "repair MK", "fault Z9 stuck", "repair all"}));
  }
};

QTEST_MAIN(TimingChartPanelTest)
#include "TimingChartPanelTest.moc"
