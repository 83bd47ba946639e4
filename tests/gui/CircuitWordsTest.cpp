// The circuit's explanations as the desktop shows them: elements and places
// by the sheet's designations, in English and in Russian, never by the
// identifiers the scripts and the log use (which keep them: test_scenarios).
#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>
#include <set>
#include <sstream>

#include "TCircuit.h"
#include "TCircuitWords.h"
#include "TElementCatalog.h"
#include "TElementTips.h"
#include "TExercise.h"
#include "TScenarioRunner.h"
#include "TScenarioScript.h"
#include "Unit1.h"

using namespace karvelin;

// Plays short scripts through a scenario runner and compares the words that come out with the
// phrases the sheet's user should read. The explanation tests ask the circuit's explainer why a
// feed is as it is, the element tests ask for the tip of a control, and the bad-file test feeds
// the two parsers text they must refuse. Where a slot has a twin ending in _data, Qt Test runs it
// once for each row the twin adds. A translator is application-wide, so it is installed just
// around the texts wanted in Russian.
class CircuitWordsTest : public QObject {
  Q_OBJECT

  // A window after a script, as karvelin-sim plays it.
  struct Window {
    TScenarioRunner runner;
    // A script that does not parse ends the whole program: a QVERIFY here would leave the
    // constructor alone, and the test would go on with a form nothing had been played on.
    explicit Window(const char* script) {
      TScenarioScript parsed;
      if (!parsed.Parse(script, runner.Catalog())) qFatal("%s", parsed.Error()->Message.c_str());
      // The log is dropped; the tests read the state the script leaves in the runner's form.
      std::ostringstream log;
      runner.Run(parsed, log);
    }
    const TCircuit& Circuit() { return runner.Form().Circuit(); }
    QString Why(const char* element) {
      // The explainer is made anew on each call, so a test chooses the language by what it has
      // installed by then.
      return QString::fromStdString(TCircuitWords::Explainer(Circuit()).Explain(Circuit().FeedIndex(element)).Why);
    }
  };

  // Every identifier the circuit's terms cite, as a whole word.
  static QRegularExpression Identifiers(const TCircuit& c) {
    // Several terms may cite one element; the set keeps each name once in the pattern.
    std::set<std::string> names;
    for (int t = 0; t < c.TermCount(); ++t) names.insert(c.TermElement(t));
    QStringList alternatives;
    for (const std::string& n : names) alternatives << QRegularExpression::escape(QString::fromStdString(n));
    // The name must not follow a word character or a dot, nor run on into a word character. So SP
    // is not found inside NPS, but PK2 is found in PK2.4, since a dot may follow. Where one name
    // begins another, the check behind it rejects the short one and the longer alternative gets
    // its turn.
    return QRegularExpression(QStringLiteral("(?<![\\w.])(%1)(?![\\w])").arg(alternatives.join('|')));
  }

 private slots:
  void explanationsNameTheSheetInBothLanguages_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("says");
    // Four boxes ticked and three seconds to settle; the rows below add their fault after this, so
    // it strikes a circuit already at rest.
    const char* rest = "set chb_SP on\nset chb_sp2 on\nset chb_z on\nset chb_z2 on\nwait 3000\n";
    // No box is ticked here, so one explanation must give all four open places. The pieces are one
    // string, and the test looks for it whole: order and separators count too.
    QTest::newRow("en contact") << "en" << "wait 3000" << "NPS"
                                << "СП 8-22СП 11-12 front open — section 8-22СП occupied; "
                                   "22/24В open — the button «22/24В» is not pressed; "
                                   "СП-6 стр18 running open — the first point machine's motor is stopped; "
                                   "500МК open — the hold of НПС is over";
    QTest::newRow("ru contact") << "ru" << "wait 3000" << "NPS"
                                << "разомкнут фронтовой контакт СП 8-22СП 11-12 — секция 8-22СП занята; ";
    QTest::newRow("en box") << "en" << rest << "SP" << "the box «8-22СП» closed — the box «8-22СП» is checked";
    QTest::newRow("ru box") << "ru" << rest << "SP" << "флажок «8-22СП»: замкнут — ";
    QTest::newRow("en auto-switch") << "en" << rest << "OK" << "автопереключатель СП-6 стр20 back closed";
    // The QString is needed for the +, as two plain C strings cannot be added.
    QTest::newRow("en terminal") << "en" << QString(rest) + "fault PK2.4 loose\nwait 1000\n" << "PK2"
                                 << "cut off: the terminal ПК стр20 4 is loose";
    QTest::newRow("ru terminal") << "ru" << QString(rest) + "fault PK2.4 loose\nwait 1000\n" << "PK2"
                                 << "ПК стр20 4";
    // The script names the PK2 end first and the explanation names it last, so the expected text
    // does not follow the order of the fault command.
    QTest::newRow("en wire") << "en" << QString(rest) + "fault WIRE:PK2.4-PK_K1.12 broken\nwait 1000\n" << "PK2"
                             << "cut off: the wire ПК стр18 12 – ПК стр20 4 is broken";
  }

  void explanationsNameTheSheetInBothLanguages() {
    QFETCH(QString, language);
    QFETCH(QString, script);
    QFETCH(QString, element);
    QFETCH(QString, says);
    QTranslator ru;
    // Loaded for the English rows as well, so a missing translation resource fails every row and
    // not just the Russian ones.
    QVERIFY(ru.load(":/i18n/circuit_ru.qm"));
    // Installed before the window exists, so both the run and the explanation happen under the
    // row's language.
    if (language == "ru") QCoreApplication::installTranslator(&ru);
    Window w(script.toUtf8().constData());
    const QString why = w.Why(element.toUtf8().constData());
    // Comes before the check, because a failing QVERIFY2 returns at once.
    QCoreApplication::removeTranslator(&ru);
    QVERIFY2(why.contains(says), qPrintable(why));
  }

  // What the tooltip and the details tell of every element of the sheet,
  // at rest and mid-throw, names it as the sheet does and tells what its
  // picture shows in words: no identifier, no number of a picture's frame.
  void sheetElementsToldInWords() {
    for (const char* when : {"wait 3000", "set chb_SP on\nset chb_sp2 on\nset chb_z on\nset chb_z2 on\nwait 3000\n"
                                          "select rg_sk 2\nwait 4000"}) {
      Window w(when);
      int told = 0;
      for (const TElement& e : w.runner.Catalog().Elements()) {
        // Null for a component that is not a control; the filter on the next line has to drop it,
        // as Describe is handed the dereferenced pointer.
        const auto* control = dynamic_cast<const TControl*>(e.Component);
        if (!TElementTips::IsSheetElement(w.runner.Form(), control)) continue;
        ++told;
        const QString text = TElementTips::Describe(w.runner.Form(), *control, true);
        const QString name = QString::fromUtf8(e.Name.data(), qsizetype(e.Name.size()));
        QVERIFY2(!text.contains(QRegularExpression("\\b" + QRegularExpression::escape(name) + "\\b")) &&
                     !text.contains(QRegularExpression("[Pp]icture")),
                 qPrintable(name + ": " + text));
      }
      // Guards against an empty pass: were the filter to turn nearly everything away, the checks
      // above would hold without having looked at anything.
      QVERIFY(told > 60);  // relays, contacts, lamps and pictures
    }
  }

  // A point machine's picture of its auto-switch is told by the pairs the
  // sheet numbers: at rest in plus, half way through a throw to minus, and
  // at minus; the second machine, drawn a half turn round, as the first.
  void machinePicturesTellTheirPairs_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("says");
    const QString settled = "set chb_SP on\nset chb_sp2 on\nset chb_z on\nset chb_z2 on\nwait 3000\n";
    // Three seconds after the switch is turned the throw is half done, and at four seconds, as in
    // the next script, it is over.
    const QString midway = settled + "select rg_sk 2\nwait 3000";
    const QString minus = settled + "select rg_sk 2\nwait 4000";
    QTest::newRow("first at plus") << settled << "DV_1" << "31-32 closed, 41-42 open";
    // The second machine's pairs end in 6-5 where the first's end in 1-2: 31-32 answers to 36-35,
    // and 41-42 to 46-45.
    QTest::newRow("second at plus") << settled << "dv2_4" << "36-35 closed, 46-45 open";
    QTest::newRow("first on its way") << midway << "DV_1" << "on their way from 31-32 to 41-42, 50 % of it";
    QTest::newRow("second on its way") << midway << "dv2_4" << "on their way from 36-35 to 46-45, 50 % of it";
    // Taken at the same moment as the two rows above: one column is half way while this one has
    // not left its plus position. The next row shows it changed over.
    QTest::newRow("first's other column waits") << midway << "DV_4" << "11-12 closed, 21-22 open";
    QTest::newRow("first at minus") << minus << "DV_4" << "21-22 closed, 11-12 open";
    QTest::newRow("second at minus") << minus << "dv2_1" << "26-25 closed, 16-15 open";
  }
  void machinePicturesTellTheirPairs() {
    QFETCH(QString, script);
    QFETCH(QString, picture);
    QFETCH(QString, says);
    Window w(script.toUtf8().constData());
    const auto* image = w.runner.Form().FindComponentAs<TControl>(picture.toStdString());
    // A misspelt picture name in a row fails here, before the pointer is used.
    QVERIFY(image);
    const QString text = TElementTips::Describe(w.runner.Form(), *image, false);
    QVERIFY2(text.contains(says), qPrintable(text));
  }

  // A bad script or exercise file is told in the program's language, the
  // file's own words (names, keys, numbers) as written; karvelin-sim and the
  // logs keep the English.
  void badFilesToldInTheUsersLanguage_data() {
    QTest::addColumn<bool>("exercise");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("russian");
    // The fault is on the second line, yet the message must open with these words, so no line
    // number may come before them.
    QTest::newRow("unknown element") << false << "set chb_SP on\nclick PPZ\n" << "unknown element 'PPZ'"
                                     << "неизвестный элемент 'PPZ'";
    // Names are case-sensitive: nps is refused, and NPS is merely suggested.
    QTest::newRow("near name") << false << "click nps\n" << "unknown element 'nps' (did you mean 'NPS'?)"
                               << "неизвестный элемент 'nps' (может быть, 'NPS'?)";
    QTest::newRow("wrong kind") << false << "set NPS on\n" << "'NPS' is a relay, not a check box"
                                << "'NPS' — реле, а не флажок";
    QTest::newRow("out of range") << false << "select rg_sk 7\n" << "item of rg_sk 7 out of range (0..2)"
                                  << "пункт rg_sk 7 вне допустимого (0..2)";
    QTest::newRow("unknown command") << false << "throw NPS\n" << "unknown command 'throw'"
                                     << "неизвестная команда 'throw'";
    QTest::newRow("usage") << false << "wait\n" << "missing argument, usage: wait MS"
                           << "не хватает аргумента, запись: wait MS";
    QTest::newRow("exercise key") << true << "title: t\ntask: t\ncolour: red\n" << "unknown key 'colour'"
                                  << "неизвестный ключ 'colour'";
    QTest::newRow("exercise name") << true << "title: t\ntask: t\nname: PPZ\n" << "unknown element 'PPZ'"
                                   << "неизвестный элемент 'PPZ'";
    QTest::newRow("exercise state") << true << "title: t\ntask: t\nreach: NPS lit\n"
                                    << "'NPS' is a relay: its states are up, down"
                                    << "'NPS' — реле: его состояния up, down";
    // The fault lies in a script nested in the exercise; the word setup before the colon is the
    // file's own and stays the same in Russian.
    QTest::newRow("exercise setup") << true << "title: t\ntask: t\nname: PPS\nsetup:\n  wait soon\n"
                                    << "setup: wait needs a whole number of milliseconds"
                                    << "setup: wait требует целого числа миллисекунд";
    // Each line is well formed; the file is refused for what it lacks as a whole.
    QTest::newRow("nothing to solve") << true << "title: t\ntask: t\n" << "nothing to solve"
                                      << "решать нечего";
  }

  void badFilesToldInTheUsersLanguage() {
    QFETCH(bool, exercise);
    QFETCH(QString, text);
    QFETCH(QString, english);
    QFETCH(QString, russian);
    TScenarioRunner runner;
    TScenarioScript script;
    TExercise file;
    // Just one of the two parsers runs, and the error is later taken from that same one.
    const bool read = exercise ? file.Parse(text.toStdString(), runner.Catalog())
                               : script.Parse(text.toStdString(), runner.Catalog());
    // Must come before the error is dereferenced, since it is the refusal that provides one.
    QVERIFY(!read);
    const TScenarioError& e = exercise ? *file.Error() : *script.Error();
    QVERIFY2(QString::fromStdString(e.Message).startsWith(english), e.Message.c_str());
    // With no translator installed, the translatable form must give exactly the stored English
    // message, so the two cannot drift apart.
    QCOMPARE(TCircuitWords::Script(e.Text), QString::fromStdString(e.Message));
    QTranslator ru;
    QVERIFY(ru.load(":/i18n/script_ru.qm"));
    QCoreApplication::installTranslator(&ru);
    // The file was parsed before the translator came, so the Russian is made from the stored error
    // at this call and not while parsing.
    const QString said = TCircuitWords::Script(e.Text);
    QCoreApplication::removeTranslator(&ru);
    QVERIFY2(said.startsWith(russian), qPrintable(said));
    // Looks at the stored message again after the Russian was made from the same error: it must
    // still be English.
    QVERIFY(QString::fromStdString(e.Message).startsWith(english));
  }

  // No explanation of any feed, in either language, at rest or mid-throw,
  // cites an identifier; the log's explain keeps them.
  void noIdentifierInAnyExplanation() {
    QTranslator ru;
    QVERIFY(ru.load(":/i18n/circuit_ru.qm"));
    for (const char* when : {"wait 3000", "set chb_SP on\nset chb_sp2 on\nset chb_z on\nset chb_z2 on\nwait 3000\n"
                                          "select rg_sk 2\nwait 1500"}) {
      Window w(when);
      // One pattern serves both languages, as the identifiers come from the circuit's terms and
      // not from translated text.
      const QRegularExpression identifier = Identifiers(w.Circuit());
      for (bool russian : {false, true}) {
        if (russian) QCoreApplication::installTranslator(&ru);
        for (int feed = 0; feed < w.Circuit().FeedCount(); ++feed) {
          const QString why =
              QString::fromStdString(TCircuitWords::Explainer(w.Circuit()).Explain(feed).Why);
          const auto found = identifier.match(why);
          QVERIFY2(!found.hasMatch(), qPrintable(found.captured(1) + " in: " + why));
        }
        // On the English pass nothing was installed, and removing it then does nothing.
        QCoreApplication::removeTranslator(&ru);
      }
      std::ostringstream log;
      TScenarioScript explain;
      QVERIFY(explain.Parse("explain NPS", w.runner.Catalog()));
      w.runner.Run(explain, log);
      // The same pattern must find something in the log. This shows that the log keeps the
      // identifiers, and also that the pattern can match at all, without which the loop above
      // would prove nothing.
      QVERIFY2(identifier.match(QString::fromStdString(log.str())).hasMatch(), log.str().c_str());
    }
  }
};

// Supplies main with the application object that translators are installed on. The moc file is
// included below because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(CircuitWordsTest)
#include "CircuitWordsTest.moc"
