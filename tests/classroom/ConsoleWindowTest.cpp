// The console's window on the offscreen platform, with no broker: the fault
// dialog names the elements as the sheet does and the faults in words, and
// sends the element's own name and the fault's name in the scripts; an
// exercise to hand out is opened with the centre's key when sealed, and one
// that cannot be opened or read is refused in words, before anything is sent.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <map>
#include <memory>

#include <QDir>
#include <QFile>
#include <fstream>
#include <sstream>

#include "ScratchFolder.h"
#include "TExerciseFile.h"
#include "TExerciseSeal.h"
#include "TExercise.h"
#include "TScenarioRunner.h"
#include "TClassConsole.h"
#include "TClassRecord.h"
#include "TConsoleWindow.h"
#include "TPointNames.h"

using namespace karvelin;

namespace {

// Binary mode keeps the bytes as they are on disk. A file that can't be opened gives an empty
// string, which callers have to check for.
std::string ReadAll(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The temporary stream is closed at the end of its statement, so the text is on disk before the
// path is handed back.
QString Write(const char* name, const std::string& text) {
  const QString path = QString::fromStdString((ScratchFolder() / name).string());
  std::ofstream(path.toStdString(), std::ios::binary) << text;
  return path;
}

// The console's window with its record, on a broker that is not there.
struct TOfflineConsole {
  // The record has to be open before the console and window are built, since both are given it.
  explicit TOfflineConsole(const char* record) {
    TClassCredentials c;
    c.Host = "127.0.0.1";
    c.Port = 1;
    c.Class = "demo";
    c.User = "console";
    if (!Record.Open(QString::fromStdString((ScratchFolder() / record).string()))) qFatal("no record");
    Console = std::make_unique<TClassConsole>(c, &Record);
    Window = std::make_unique<TConsoleWindow>(*Console, Record, QString());
  }
  // Members are destroyed in reverse order, so the window goes first, then the console it refers
  // to, and the record that both use goes last. Keep this order.
  TClassRecord Record;
  std::unique_ptr<TClassConsole> Console;
  std::unique_ptr<TConsoleWindow> Window;
};

}  // namespace

class ConsoleWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this once before the other slots, so the folders are set before any test looks
  // for a key.
  void initTestCase() {
    // The exercise key is looked for in these configuration folders only.
    const QString config = QString::fromStdString((ScratchFolder() / "config").string());
    qputenv("XDG_CONFIG_HOME", config.toUtf8());
    qputenv("XDG_CONFIG_DIRS", QString::fromStdString((ScratchFolder() / "system-config").string()).toUtf8());
  }

  void exercisesToHandOutAreOpenedAndChecked() {
    const std::string plain = ReadAll(KARVELIN_EXERCISES "/04-minus-no-go.exercise");
    QVERIFY(!plain.empty());
    const auto key = TExerciseSeal::NewKey(), other = TExerciseSeal::NewKey();
    QVERIFY(key && other);
    const std::string sealed = TExerciseSeal::Seal(plain, *key);
    std::string tampered = sealed;
    // One character near the end is replaced by a letter that is sure to differ: 'A' becomes 'B',
    // anything else becomes 'A'. The length stays the same, so only the content can give the
    // change away.
    tampered[tampered.size() - 10] = tampered[tampered.size() - 10] == 'A' ? 'B' : 'A';
    struct TCase {
      const char* Name;
      std::string Text;
      bool WithKey;
      const char* Error;  // null: opened, and the exercise's own text
    } cases[] = {
        {"plain.exercise", plain, false, nullptr},
        {"sealed.exercise", sealed, true, nullptr},
        {"sealed-no-key.exercise", sealed, false, "has no exercise key"},
        {"other-centre.exercise", TExerciseSeal::Seal(plain, *other), true, "sealed for another training centre"},
        {"tampered.exercise", tampered, true, "damaged or was changed after it was sealed"},
        {"bad.exercise", "title: x\nfault NO_SUCH_ELEMENT front-open\n", false, "is not a good exercise: line"},
        {"huge.exercise", std::string(TExercise::MaxSize + 1, '#'), false, "is too large (more than"},
    };
    TScenarioRunner catalogue;
    // This is the path under the XDG_CONFIG_HOME set in initTestCase; the key must lie here to be
    // found.
    const QString keyFile = QString::fromStdString((ScratchFolder() / "config/karvelin/exercise.key").string());
    QVERIFY(QDir().mkpath(QFileInfo(keyFile).path()));
    for (const TCase& c : cases) {
      // Without this the key left by sealed.exercise would still be there for
      // sealed-no-key.exercise, which expects none.
      QFile::remove(keyFile);
      // The key written is always the same one, so other-centre.exercise, sealed with the second
      // key, meets a key that doesn't fit it.
      if (c.WithKey) std::ofstream(keyFile.toStdString()) << TExerciseSeal::KeyText(*key);
      QString error;
      const std::optional<std::string> text = TExerciseFile::Read(Write(c.Name, c.Text), catalogue.Catalog(), error);
      if (!c.Error) {
        QVERIFY2(text, qPrintable(QString(c.Name) + ": " + error));
        // A sealed exercise must come out byte for byte as the plain text that went into the seal.
        QCOMPARE(*text, plain);
      } else {
        QVERIFY2(!text, c.Name);
        QVERIFY2(error.contains(c.Error), qPrintable(QString(c.Name) + ": " + error));
      }
    }
    // Through the window: a refused file is said so, and nothing goes out.
    TOfflineConsole offline("console-push.sqlite");
    QString error;
    QVERIFY(!offline.Window->PushExercise(Write("bad-again.exercise", "title: x\nfault NO_SUCH_ELEMENT front-open\n"), true,
                                 error));
    QVERIFY2(error.contains("is not a good exercise"), qPrintable(error));
  }

  // A recorded attempt's report, chosen in the result table: its readings
  // and faults changed in the sheet's words, never the program's names.
  void resultReportShowsTheReadingsInTheSheetsWords() {
    TClassRecord record;
    QVERIFY(record.Open(QString::fromStdString((ScratchFolder() / "console-results.sqlite").string())));
    TClassMessage r("result");
    r.Set("id", "a1").Set("station", "station-01").Set("trainee", "Иванов").Set("exercise", "14-lamp");
    r.Set("started", "1").Set("solved", "1").Set("time_ms", "61000").Set("actions", "3").Set("mark", "4");
    r.Set("named", "L_Y").Set("readings", "2").Set("fewest_readings", "1");
    // The body mixes two kinds of line: timed events from the exercise and the instructor, and
    // meter readings. One reading is marked narrowed and the other repeated, so both wordings are
    // needed in the report.
    r.SetBody("0 exercise fault L_Y burnt-out\n12000 instructor repair NPS_K1\n"
              "reading 5000 МС L_Y.2 24.00 narrowed\nreading 9000 МС L_Y.1 24.00 repeated\n");
    bool added = false;
    // Add must both succeed and say that the result is new; added starts as false, so it has to be
    // set by the call.
    QVERIFY2(record.Add(r, 2, added) && added, qPrintable(record.Error()));
    TClassCredentials c;
    c.Host = "127.0.0.1";
    c.Port = 1;
    c.Class = "demo";
    c.User = "console";
    TClassConsole console(c, &record);
    TConsoleWindow window(console, record, QString());
    QTableWidget* results = window.ResultTable();
    // The result was stored before the window was built, so the row shows that the window loads
    // what the record already holds.
    QCOMPARE(results->rowCount(), 1);
    // One cell joins two fields of the message: readings=2 and fewest_readings=1 give "2 (fewest
    // 1)".
    QCOMPARE(results->item(0, 7)->text(), QString("2 (fewest 1)"));
    QVERIFY(window.ResultReport()->toPlainText().isEmpty());
    // The report is empty until a row is selected, and it is read straight after, with no event
    // loop run in between.
    results->selectRow(0);
    const QString report = window.ResultReport()->toPlainText();
    // The expected names come from TPointNames itself, so this checks that the report uses them,
    // not how they are spelled.
    for (const std::string& shown : {TPointNames::OnSheet("L_Y.1"), TPointNames::OfElement("L_Y"),
                                     TPointNames::OfElement("NPS_K1")})
      QVERIFY2(report.contains(QString::fromStdString(shown)), qPrintable(report));
    for (const char* words : {"Meter readings", "narrowed", "repeated what was known", "lamp burnt out", "repaired"})
      QVERIFY2(report.contains(words), qPrintable(words + QString(": ") + report));
    // The space in "reading " matters: it finds a raw line of the body but not the heading "Meter
    // readings", where an "s" follows.
    for (const char* id : {"L_Y", "NPS_K1", "burnt-out", "reading "}) QVERIFY2(!report.contains(id), id);
  }

  void faultDialogNamesElementsAsTheSheetDoes() {
    TOfflineConsole offline("console-window.sqlite");
    TConsoleWindow& window = *offline.Window;
    window.show();
    QAction* fault = nullptr;
    // The action is found by its exact text, ellipsis included, so renaming the menu entry makes
    // the check below fail.
    for (QAction* a : window.findChildren<QAction*>())
      if (a->text() == "Set fault…") fault = a;
    QVERIFY(fault);
    QStringList shown, sent;
    // Element: the faults shown for it, and their names as sent.
    std::map<QString, std::pair<QStringList, QStringList>> kinds{{"NPS", {}}, {"Dvigatel", {}}, {"L_G", {}}};
    // The dialog is modal and trigger() doesn't return until it closes, so the work on it is
    // queued first and runs in the dialog's own event loop. The lambda may hold the locals by
    // reference because they outlive that loop.
    QTimer::singleShot(0, this, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      // With no dialog the lists stay empty, and the name checks after trigger() fail.
      if (!dialog) return;
      // The boxes are told apart by their order in the dialog, elements first and faults second.
      // value() gives null for one that is missing, which the loop condition then stops on.
      QComboBox* elements = dialog->findChildren<QComboBox*>().value(0);
      const QComboBox* kind = dialog->findChildren<QComboBox*>().value(1);
      for (int i = 0; elements && kind && i < elements->count(); ++i) {
        // Each entry carries two names: the text is what the instructor reads, the data is what
        // goes out.
        shown << elements->itemText(i);
        sent << elements->itemData(i).toString();
        auto it = kinds.find(sent.back());
        if (it == kinds.end()) continue;
        // Choosing an element refills the fault box, so its entries are read only after this. For
        // NPS they include "coil open" with the data "coil-open".
        elements->setCurrentIndex(i);
        for (int k = 0; k < kind->count(); ++k) {
          it->second.first << kind->itemText(k);
          it->second.second << kind->itemData(k).toString();
        }
      }
      dialog->grab().save(QString::fromStdString((ScratchFolder() / "fault-dialog.png").string()));
      // Closing by reject sends no fault and lets trigger() return; without it the test would hang
      // in the dialog.
      dialog->reject();
    });
    fault->trigger();
    for (const char* name : {"НПС", "ОК", "СП 8-22СП", "НПС 61-62", "СП-6 стр18", "З"})
      QVERIFY2(shown.contains(name), name);
    // The program's own names must be missing from the texts yet present in the data.
    for (const char* id : {"NPS", "OK", "SP", "NPS_K1", "Dvigatel", "L_G"}) {
      QVERIFY2(!shown.contains(id), id);
      QVERIFY2(sent.contains(id), id);
    }
    // removeDuplicates returns how many entries it took out, so 0 means no two elements share a
    // name on screen.
    QCOMPARE(shown.removeDuplicates(), 0);
    // The two lists of an element pair up by position: "armature stuck" on screen goes with
    // "stuck" as sent. Faults beyond those listed are accepted.
    const std::map<QString, std::pair<QStringList, QStringList>> expected{
        {"NPS", {{"coil open", "armature stuck"}, {"coil-open", "stuck"}}},
        {"Dvigatel", {{"obstructed: the point stops half-way"}, {"obstructed"}}},
        {"L_G", {{"lamp burnt out"}, {"burnt-out"}}},
    };
    for (const auto& [element, want] : expected) {
      const auto& [text, names] = kinds.at(element);
      for (int i = 0; i < want.first.size(); ++i) {
        QVERIFY2(text.contains(want.first[i]), qPrintable(element + ": " + text.join(", ")));
        QVERIFY2(names.contains(want.second[i]), qPrintable(element + ": " + names.join(", ")));
      }
      QCOMPARE(text.size(), names.size());
    }
  }
};

// Supplies a main with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ConsoleWindowTest)
#include "ConsoleWindowTest.moc"
