// The console's window on the offscreen platform, with no broker: the fault
// dialog names the elements as the sheet does and sends the element's own
// name.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "ScratchFolder.h"
#include "TClassConsole.h"
#include "TClassRecord.h"
#include "TConsoleWindow.h"

using namespace karvelin;

class ConsoleWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void faultDialogNamesElementsAsTheSheetDoes() {
    TClassCredentials c;
    c.Host = "127.0.0.1";
    c.Port = 1;
    c.Class = "demo";
    c.User = "console";
    TClassRecord record;
    QVERIFY(record.Open(QString::fromStdString((ScratchFolder() / "console-window.sqlite").string())));
    TClassConsole console(c, &record);
    TConsoleWindow window(console, record, {});
    window.show();
    QAction* fault = nullptr;
    for (QAction* a : window.findChildren<QAction*>())
      if (a->text() == "Set fault…") fault = a;
    QVERIFY(fault);
    QStringList shown, sent;
    QTimer::singleShot(0, this, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      const QComboBox* elements = dialog->findChildren<QComboBox*>().value(0);
      for (int i = 0; elements && i < elements->count(); ++i) {
        shown << elements->itemText(i);
        sent << elements->itemData(i).toString();
      }
      dialog->grab().save(QString::fromStdString((ScratchFolder() / "fault-dialog.png").string()));
      dialog->reject();
    });
    fault->trigger();
    for (const char* name : {"НПС", "ОК", "СП 8-22СП", "НПС 61-62", "СП-6 стр18", "З"})
      QVERIFY2(shown.contains(name), name);
    for (const char* id : {"NPS", "OK", "SP", "NPS_K1", "Dvigatel", "L_G"}) {
      QVERIFY2(!shown.contains(id), id);
      QVERIFY2(sent.contains(id), id);
    }
    QCOMPARE(shown.removeDuplicates(), 0);
  }
};

QTEST_MAIN(ConsoleWindowTest)
#include "ConsoleWindowTest.moc"
