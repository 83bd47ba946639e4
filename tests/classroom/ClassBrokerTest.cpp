// A class on a real mosquitto, configured by the class's own script and
// started here on 127.0.0.1: who may connect, who may read and write what,
// messages that are not messages, and results that arrive exactly once.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "ClassOnLoopback.h"
#include "ScratchFolder.h"
#include "TClassConsole.h"
#include "TClassRecord.h"
#include "TStationNode.h"

using namespace karvelin;


// The tests share one broker, record, console and station, and Qt Test runs the private slots in
// the order they are declared. That order matters: stationCannotCommandOrReadAnother expects an
// engine that has not yet run an exercise, and the later tests use attempts recorded by earlier
// ones.
class ClassBrokerTest : public QObject {
  Q_OBJECT

  ClassOnLoopback Class;
  // Dir and Broker are references into Class, so Class has to be declared before them.
  QString& Dir = Class.Dir;
  QProcess& Broker = Class.Broker;
  // The console keeps a pointer to Record. Declared first, Record is destroyed after the console.
  TClassRecord Record;
  std::unique_ptr<TClassConsole> Console;
  std::unique_ptr<TStationNode> Station;
  QStringList StationLog, ConsoleLog, Messages;

  TClassCredentials Credentials(const QString& who) { return Class.Credentials(who); }
  // The folder belongs to the test and not to a station object, so a station started again finds
  // what the previous one left there.
  QString Outbox() const { return Dir + "/outbox-01"; }
  void StartStation() {
    Station = std::make_unique<TStationNode>(Credentials("station-01"), "Иванов");
    // The callbacks are set before KeepResultsIn and Start so that lines logged while the outbox
    // is taken up are caught as well; the restart test looks for such a line.
    Station->OnLog = [this](const QString& t) { StationLog << t; };
    Station->OnMessage = [this](const QString& t) { Messages << t; };
    Station->KeepResultsIn(Outbox());
    QString error;
    // A failed check in a helper leaves just the helper, and the calling test goes on with the
    // failure recorded. There is no wait for a connection here, because one test starts the
    // station while the broker is down.
    QVERIFY2(Station->Start(error), qPrintable(error));
  }
  void StartBroker() {
    QString error;
    QVERIFY2(Class.StartBroker(error), qPrintable(error));
  }
  QStringList OutboxFiles() const { return QDir(Outbox()).entryList(QDir::Files); }
  void StartConsole() {
    Console = std::make_unique<TClassConsole>(Credentials("console"), &Record);
    Console->OnLog = [this](const QString& t) { ConsoleLog << t; };
    QString error;
    QVERIFY2(Console->Start(error), qPrintable(error));
    // The tests send through the console straight after this call, so it waits until the link is
    // up.
    QVERIFY(QTest::qWaitFor([this] { return Console->Link().Connected(); }, 10000));
  }
  TStationEngine& Engine() { return Station->Engine(); }
  bool WaitLogged(const QStringList& log, const QString& part) {
    // The log is captured by reference and searched again at each poll. qWaitFor keeps the event
    // loop running, which lets the callbacks add lines during the wait.
    return QTest::qWaitFor([&] { return !log.filter(part).isEmpty(); }, 5000);
  }
  void Push(const char* file) {
    // Sends the exercise the way an instructor would and returns once the engine runs it, so the
    // caller can act at once.
    QVERIFY(Console->Send("station-01", TClassMessage("exercise").Set("name", file).SetBody(ExerciseText(file))));
    QVERIFY2(QTest::qWaitFor([this] { return Engine().Phase() == TStationEngine::TPhase::Running; }, 10000),
             qPrintable(StationLog.join('\n')));
  }

 private slots:
  void initTestCase() {
    QString error;
    QVERIFY2(Class.Start(QString::fromStdString((ScratchFolder() / "class").string()), 3, error), qPrintable(error));
    QVERIFY2(Record.Open(QString::fromStdString((ScratchFolder() / "record.sqlite").string())),
             qPrintable(Record.Error()));
    // Each step waits for the one before: the console is connected before the station starts, and
    // the last check waits until the console has listed the station. Later tests call
    // Stations().at("station-01"), which needs that entry.
    StartConsole();
    StartStation();
    QVERIFY(QTest::qWaitFor([this] { return Station->Link().Connected(); }, 10000));
    QVERIFY(QTest::qWaitFor([this] { return Console->Stations().count("station-01") == 1; }, 5000));
  }

  void cleanupTestCase() {
    // Both clients are destroyed while the broker still runs; after that the broker is asked to
    // stop and given five seconds.
    Station.reset();
    Console.reset();
    Broker.terminate();
    Broker.waitForFinished(5000);
  }

  void wrongPasswordIsRefused() {
    TClassCredentials wrong = Credentials("station-02");
    // The user name stays valid and just the password is off by one letter, so the refusal can be
    // put down to the password.
    wrong.Password += "x";
    TBrokerLink link(wrong, "wrong-password");
    QString refused, error;
    link.OnRefused = [&](const QString& why) { refused = why; };
    // Start is expected to succeed even here: the refusal comes later through OnRefused.
    QVERIFY(link.Start(error));
    QVERIFY(QTest::qWaitFor([&] { return !refused.isEmpty(); }, 5000));
    QVERIFY(!link.Connected());
    QVERIFY2(refused.contains("not authorised") || refused.contains("password"), qPrintable(refused));
  }

  void connectionWithoutTlsIsRefused() {
    // The broker speaks only TLS: a plain MQTT client (right password) gets no session.
    const TClassCredentials c = Credentials("station-02");
    QProcess plain;
    plain.start("mosquitto_pub", {"-h", "127.0.0.1", "-p", QString::number(Class.Port), "-u", c.User, "-P", c.Password,
                                  "-t", "karvelin/demo/station/station-02/out/state", "-m", "state", "-q", "1"});
    // This also fails if mosquitto_pub could not be started, so a missing tool is not taken for a
    // refusal.
    QVERIFY(plain.waitForFinished(10000));
    QVERIFY(plain.exitCode() != 0);
    // And a TLS client that does not trust the class's authority refuses the broker.
    TClassCredentials stranger = c;
    stranger.CaFile = Dir + "/server.crt";
    TBrokerLink link(stranger, "stranger");
    QString error;
    // Refused at once (the handshake fails while connecting) or never connected.
    if (link.Start(error)) QTest::qWait(1500);
    QVERIFY(!link.Connected());
  }

  void stationCannotCommandOrReadAnother() {
    TBrokerLink other(Credentials("station-02"), "station-02-prying");
    // Topics heard on either subscription are collected to the end of the test, and the list has
    // to stay empty.
    std::vector<std::string> heard;
    other.OnMessage = [&](const std::string& topic, const std::string&) { heard.push_back(topic); };
    other.Subscribe("karvelin/demo/station/station-01/cmd");
    other.Subscribe("karvelin/demo/station/station-01/out/#");
    QString error;
    QVERIFY(other.Start(error));
    QVERIFY(QTest::qWaitFor([&] { return other.Connected(); }, 5000));
    QTest::qWait(300);  // any retained message it may read would be here by now
    // Station 2 commands station 1, and forges station 1's state and result.
    TClassMessage exercise("exercise");
    exercise.SetBody(ExerciseText("04-minus-no-go.exercise"));
    // Publish is expected to return true although the message must not get through, so its result
    // proves nothing about delivery. The checks further down look at the station, the console and
    // the record instead.
    QVERIFY(other.Publish("karvelin/demo/station/station-01/cmd", exercise.Encode()));
    // This topic addresses the whole class; had the command arrived, Frozen() would show it.
    QVERIFY(other.Publish("karvelin/demo/all/cmd", TClassMessage("freeze").Encode()));
    // The number 999 is a marker: if it turns up in the console's state for station 1, the forged
    // state was taken.
    QVERIFY(other.Publish("karvelin/demo/station/station-01/out/state",
                          TClassMessage("state").Set("seq", "999").Set("phase", "solved").Encode()));
    const int recorded = Record.Count();
    QVERIFY(other.Publish("karvelin/demo/station/station-01/out/result",
                          TClassMessage("result").Set("id", "forged").Set("station", "station-01").Encode()));
    // The console's own command, sent after them, arrives; theirs never did.
    QVERIFY(Console->Send("station-01", TClassMessage("message").Set("text", "Проверьте ОК")));
    // The arrival of this later message shows that the path to the station works, so the missing
    // commands were held back and not merely slow. The short wait after it leaves time for
    // stragglers.
    QVERIFY(QTest::qWaitFor([this] { return Messages.contains("Проверьте ОК"); }, 5000));
    QTest::qWait(300);
    // Idle shows that the forged exercise did not start. It holds because no earlier test has
    // pushed one.
    QCOMPARE(Engine().Phase(), TStationEngine::TPhase::Idle);
    QVERIFY(!Engine().Frozen());
    QCOMPARE(Console->Stations().at("station-01").State.Get("seq") == "999", false);
    QCOMPARE(Record.Count(), recorded);
    QVERIFY(heard.empty());
  }

  void malformedOrOversizedMessagesAreDroppedWithAReason() {
    // The length of the engine's log is noted first and compared at the end, to show that no
    // dropped message left an entry there.
    const std::size_t logged = Engine().Log().size();
    struct TCase {
      const char* What;
      std::string Payload;
      const char* Why;
    };
    // Each case fails at a different stage: size, encoding, message kind, known command, exercise
    // text. The binary payload is given its length, 10, because it starts with a zero byte that
    // would otherwise end the string.
    const TCase cases[] = {
        {"oversized", "exercise\n\n" + std::string(TClassMessage::MaxSize + 10, '#'), "more than"},
        {"binary", std::string("\x00\xff\x13garbage", 10), "UTF-8"},
        {"no kind", "\n\nfault PPS stuck", "kind"},
        {"unknown command", "format\n", "unknown command"},
        {"exercise that does not read", "exercise\n\nfault: PPS\n", "does not read"},
    };
    const std::string topic = "karvelin/demo/station/station-01/cmd";
    for (const TCase& c : cases) {
      // Published on the raw link, since Send takes a well-formed TClassMessage. The console may
      // write to this topic, so the payload alone is the reason for the drop.
      QVERIFY(Console->Link().Publish(topic, c.Payload));
      QVERIFY2(WaitLogged(StationLog, c.Why), c.What);
    }
    QVERIFY(!StationLog.filter("dropped a message on " + QString::fromStdString(topic)).isEmpty());
    // Nor does the console take what a station sends that is not a message.
    TBrokerLink station2(Credentials("station-02"), "station-02-bad");
    QString error;
    QVERIFY(station2.Start(error));
    QVERIFY(QTest::qWaitFor([&] { return station2.Connected(); }, 5000));
    // The size comes back in the console's log line, which is what the check for "300000 bytes"
    // below looks for.
    QVERIFY(station2.Publish("karvelin/demo/station/station-02/out/state", std::string(300000, 'x')));
    QVERIFY(station2.Publish("karvelin/demo/station/station-02/out/result", "result\nid=x\nstation=station-02\n"));
    QVERIFY(WaitLogged(ConsoleLog, "station-02/out/state: 300000 bytes"));
    QVERIFY(WaitLogged(ConsoleLog, "station-02/out/result: a result without"));
    QCOMPARE(Engine().Log().size(), logged);
    QCOMPARE(Engine().Phase(), TStationEngine::TPhase::Idle);
    // Station 2 may or may not be listed by now; the count is tested first so that at() is not
    // reached without an entry. Either way no state may have been taken from it.
    QCOMPARE(Console->Stations().count("station-02") == 1 && Console->Stations().at("station-02").State.Has("seq"),
             false);
  }

  void resultIsRecordedOnceWithItsFaults() {
    const int before = Record.Count();
    Push("01-minus-by-control-relays.exercise");
    QVERIFY(Console->Send("station-01", TClassMessage("fault").Set("element", "NPS_K1").Set("kind", "front-open")));
    QVERIFY(Console->Send("station-01", TClassMessage("repair").Set("element", "all")));
    // Waits until the repair has reached the engine. The next action solves the exercise, and both
    // changes must be in by then to appear in the result.
    QVERIFY(QTest::qWaitFor([this] { return Engine().Log().back().Command == "repair all"; }, 5000));
    std::string why;
    QVERIFY(Station->Act("select rg_sk 2", why));
    QVERIFY2(QTest::qWaitFor([this, before] { return Record.Count() == before + 1; }, 20000),
             qPrintable(ConsoleLog.join('\n')));
    // The count is right already; the extra half second gives a second copy time to arrive before
    // it is checked again.
    QTest::qWait(500);
    QCOMPARE(Record.Count(), before + 1);
    const TClassRecord::TAttempt a = Record.Attempts("Иванов").back();
    QVERIFY(a.Solved);
    QCOMPARE(a.Mark, 5);
    QCOMPARE(a.Station, QString("station-01"));
    QVERIFY2(a.FaultChanges.contains("instructor fault NPS_K1 front-open"), qPrintable(a.FaultChanges));
    QVERIFY2(a.FaultChanges.contains("instructor repair all"), qPrintable(a.FaultChanges));
    // Nothing owed means the station has stopped holding the result for another sending.
    QCOMPARE(Station->Owed(), std::size_t(0));
  }

  // The meter's readings taken at the station are marked, travel in the
  // result, are kept in the record and go out with its exports; a result
  // whose readings do not read, or do not agree with its count, is dropped
  // with its reason.
  void meterReadingsAreRecordedAndExported() {
    const int before = Record.Count();
    Push("14-lamp-burnt-out-measured.exercise");
    std::string why;
    // Two measurements and then the naming of the element, which ends the exercise; hence the two
    // readings expected below.
    for (const char* line : {"measure МС L_Y.2", "measure МС L_Y.1", "name L_Y"})
      QVERIFY2(Station->Act(line, why), why.c_str());
    QVERIFY(QTest::qWaitFor([this, before] { return Record.Count() == before + 1; }, 20000));
    const TClassRecord::TAttempt a = Record.Attempts("Иванов").back();
    QVERIFY(a.Solved);
    const auto readings = a.MeterReadings();
    QCOMPARE(readings.size(), 2);
    // Compared with the engine's own result and not with fixed numbers, so the test checks the way
    // into the record and leaves the measuring to others.
    QCOMPARE(readings[1].Value, Engine().LastResult()->Readings[1].Value);
    QCOMPARE(a.FewestReadings, Engine().LastResult()->FewestReadings);
    QCOMPARE(a.Mark, Engine().LastResult()->Mark);
    // Readings and fault changes travel in the same message body, so the record has to sort them
    // apart.
    QVERIFY2(!a.FaultChanges.contains("reading"), qPrintable(a.FaultChanges));
    const QString csv = TClassRecord::Csv({a});
    QVERIFY2(csv.split("\r\n")[0].endsWith(",readings,narrowing,fewest_readings,over_budget,meter_readings"),
             qPrintable(csv));
    QVERIFY2(csv.contains(QString::fromStdString(readings[0].Black + ' ' + readings[0].Red + ' ' + readings[0].Value)),
             qPrintable(csv));
    const QJsonArray statements = QJsonDocument::fromJson(TClassRecord::Xapi({a}, "https://centre.example")).array();
    const QJsonArray xapi = statements[0]["result"]["extensions"]["https://centre.example/xapi/meter-readings"].toArray();
    QCOMPARE(xapi.size(), 2);
    QCOMPARE(xapi[0]["red"].toString(), QString::fromStdString(readings[0].Red));

    // A second link with station 1's own credentials: the forged results pass the broker's rules
    // and have to be dropped by the console for their content.
    TBrokerLink station1(Credentials("station-01"), "station-01-readings");
    QString error;
    QVERIFY(station1.Start(error));
    QVERIFY(QTest::qWaitFor([&] { return station1.Connected(); }, 5000));
    struct TCase {
      const char* Id;
      const char* Count;
      const char* Body;
      const char* Why;
    };
    // The first body lacks parts of a reading. The other two carry one whole reading but announce
    // 0 and 2, so the count is wrong once in each direction.
    const TCase cases[] = {
        {"bad-reading", "1", "reading 10 МС\n", "with a reading that does not read"},
        {"uncounted-reading", "0", "reading 10 МС L_Y.1 24.00 narrowed\n", "whose readings do not agree"},
        {"missing-reading", "2", "reading 10 МС L_Y.1 24.00 narrowed\n", "whose readings do not agree"},
    };
    for (const TCase& c : cases) {
      TClassMessage forged("result");
      // The remaining fields are filled in, so that the readings are the one thing the console can
      // object to.
      forged.Set("id", c.Id).Set("station", "station-01").Set("started", "1").Set("solved", "1");
      forged.Set("time_ms", "1").Set("actions", "1").Set("mark", "5").Set("readings", c.Count).SetBody(c.Body);
      QVERIFY(station1.Publish("karvelin/demo/station/station-01/out/result", forged.Encode()));
      QVERIFY2(WaitLogged(ConsoleLog, QString("station-01/out/result: a result ") + c.Why),
               qPrintable(c.Id + (": " + ConsoleLog.join('\n'))));
    }
    QCOMPARE(Record.Count(), before + 1);
  }

  // A record kept before the readings travelled takes them from now on, and
  // keeps the attempts it had.
  void recordKeptBeforeReadingsIsCarriedOn() {
    const QString path = Dir + "/old-record.sqlite";
    {
      // The table is made by hand without any column for readings, as an older record would have
      // it. The braces end the lives of q and db before removeDatabase, which Qt requires to be
      // called with no such object still in use.
      QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "old-record");
      db.setDatabaseName(path);
      QVERIFY(db.open());
      QSqlQuery q(db);
      QVERIFY(q.exec("CREATE TABLE attempts (id TEXT PRIMARY KEY, station TEXT NOT NULL, trainee TEXT NOT NULL,"
                     " exercise TEXT NOT NULL, started INTEGER NOT NULL, time_ms INTEGER NOT NULL,"
                     " actions INTEGER NOT NULL, solved INTEGER NOT NULL, mark INTEGER NOT NULL, named TEXT NOT NULL,"
                     " wrongly_named TEXT NOT NULL, fault_changes TEXT NOT NULL, received INTEGER NOT NULL)"));
      QVERIFY(q.exec("INSERT INTO attempts VALUES ('old','station-02','Петров','01',5,6,7,1,5,'','','',8)"));
      db.close();
    }
    QSqlDatabase::removeDatabase("old-record");
    TClassRecord old;
    QVERIFY2(old.Open(path), qPrintable(old.Error()));
    bool added = false;
    TClassMessage r("result");
    r.Set("id", "new").Set("station", "station-02").Set("started", "9").Set("solved", "0");
    r.Set("time_ms", "1").Set("actions", "1").Set("mark", "2").Set("readings", "1");
    r.SetBody("10 instructor repair all\nreading 10 МС L_Y.1 24.00 narrowed\n");
    // Both values count: Add returns whether it worked, and added tells whether the attempt was
    // new.
    QVERIFY2(old.Add(r, 1, added) && added, qPrintable(old.Error()));
    const auto attempts = old.Attempts();
    QCOMPARE(attempts.size(), 2);
    QCOMPARE(attempts[0].Trainee, QString("Петров"));
    // The old row reads back with no readings, while the new one has its single reading, and the
    // reading line stays out of its fault changes.
    QCOMPARE(attempts[0].MeterReadings().size(), 0);
    QCOMPARE(attempts[1].MeterReadings().size(), 1);
    QCOMPARE(attempts[1].FaultChanges, QString("10 instructor repair all\n"));
  }

  // The station loses the broker mid-exercise, finishes it alone, and its
  // result is recorded once when it is back; the console saw it go.
  void droppedStationSendsItsResultWhenBack() {
    const int before = Record.Count();
    Push("01-minus-by-control-relays.exercise");
    Station->Drop();
    // The exercise goes on only after the console has noticed the loss, so what follows happens
    // while the station is offline.
    QVERIFY(QTest::qWaitFor([this] { return !Console->Stations().at("station-01").Online; }, 20000));
    std::string why;
    QVERIFY(Station->Act("select rg_sk 2", why));
    QVERIFY(QTest::qWaitFor([this] { return Engine().Phase() == TStationEngine::TPhase::Solved; }, 20000));
    // The solved result is held by the station, and the record must not grow until the link is
    // back.
    QCOMPARE(Station->Owed(), std::size_t(1));
    QTest::qWait(300);
    QCOMPARE(Record.Count(), before);
    QString error;
    QVERIFY(Station->Reconnect(error));
    // Waits for both ends: the attempt is in the record and the station no longer owes it.
    QVERIFY(QTest::qWaitFor([this, before] { return Record.Count() == before + 1 && Station->Owed() == 0; }, 20000));
    QVERIFY(Console->Stations().at("station-01").Online);
    QTest::qWait(500);
    QCOMPARE(Record.Count(), before + 1);
  }

  // The broker goes down mid-exercise; the station finishes alone and is
  // shut down and started again before the broker is back: the result it
  // owed is kept on disk, sent when the broker returns, recorded once and
  // then forgotten. A file in its outbox that is not a result is left aside.
  void restartedStationSendsItsResultOnceTheBrokerIsBack() {
    const int before = Record.Count();
    Push("01-minus-by-control-relays.exercise");
    Broker.terminate();
    QVERIFY(Broker.waitForFinished(10000));
    // Both links must be seen down before the exercise is solved; otherwise the result might count
    // as sent and the outbox stay empty.
    QVERIFY(QTest::qWaitFor([this] { return !Station->Link().Connected() && !Console->Link().Connected(); }, 20000));
    std::string why;
    QVERIFY2(Station->Act("select rg_sk 2", why), why.c_str());
    QVERIFY(QTest::qWaitFor([this] { return Engine().Phase() == TStationEngine::TPhase::Solved; }, 20000));
    QCOMPARE(Station->Owed(), std::size_t(1));
    QCOMPARE(OutboxFiles().size(), 1);
    {
      // A message broken off in the middle, placed beside the real result to show that one bad
      // file does not stop the other from being sent.
      QFile junk(Outbox() + "/0000.result");
      QVERIFY(junk.open(QIODevice::WriteOnly));
      junk.write("result\nid=x\n\x01");
    }
    // The old station goes before the new one is made, so two never use the outbox at once.
    // Clearing the log makes sure the line about the file set aside comes from the new station.
    Station.reset();
    StationLog.clear();
    StartStation();
    // Checked without waiting and with the broker still down, so the owed result can have come
    // from the disk alone.
    QCOMPARE(Station->Owed(), std::size_t(1));
    QVERIFY(!StationLog.filter("0000.result aside").isEmpty());
    StartBroker();
    QVERIFY2(QTest::qWaitFor([this, before] { return Record.Count() == before + 1 && Station->Owed() == 0; }, 40000),
             qPrintable(StationLog.join('\n')));
    // The sent result's file is gone and the unreadable one is still there.
    QCOMPARE(OutboxFiles(), QStringList{"0000.result"});
    QFile::remove(Outbox() + "/0000.result");
    // A second restart, now with an empty outbox, shows that the delivered result is really
    // forgotten: nothing is owed and the count stays the same.
    Station.reset();
    StartStation();
    QCOMPARE(Station->Owed(), std::size_t(0));
    QVERIFY(QTest::qWaitFor([this] { return Station->Link().Connected() && Console->Link().Connected(); }, 20000));
    QTest::qWait(500);
    QCOMPARE(Record.Count(), before + 1);
    QVERIFY(Record.Attempts("Иванов").back().Solved);
  }

  // A result that comes twice (sent again after a lost acknowledgement) is
  // recorded once; a console started again finds the class as it stands.
  void restartedConsoleFindsTheClass() {
    const int before = Record.Count();
    std::vector<bool> added;
    // The third argument tells whether the result was added to the record, which makes the repeat
    // visible although the count does not move.
    Console->OnResult = [&](const std::string&, const TClassMessage&, bool a) { added.push_back(a); };
    TBrokerLink station1(Credentials("station-01"), "station-01-again");
    QString error;
    QVERIFY(station1.Start(error));
    QVERIFY(QTest::qWaitFor([&] { return station1.Connected(); }, 5000));
    const TClassRecord::TAttempt last = Record.Attempts().back();
    TClassMessage again("result");
    // The id is that of the last recorded attempt while other fields hold made-up values, so the
    // repeat has to be recognised by its id.
    again.Set("id", last.Id.toStdString()).Set("station", "station-01").Set("started", "1").Set("solved", "1");
    again.Set("time_ms", "1").Set("actions", "1").Set("mark", "5");
    QVERIFY(station1.Publish("karvelin/demo/station/station-01/out/result", again.Encode()));
    QVERIFY(QTest::qWaitFor([&] { return !added.empty(); }, 5000));
    // Exactly one call, and it reported nothing added.
    QCOMPARE(added, std::vector<bool>{false});
    QCOMPARE(Record.Count(), before);

    const std::string phase = Console->Stations().at("station-01").State.Get("phase");
    // Destroying the console also drops its OnResult callback, which refers to the local vector
    // added. The phase was read before this, for comparison with what the new console finds.
    Console.reset();
    StartConsole();
    QVERIFY(QTest::qWaitFor([this] { return Console->Stations().count("station-01") == 1; }, 5000));
    QVERIFY(Console->Stations().at("station-01").Online);
    QCOMPARE(Console->Stations().at("station-01").State.Get("phase"), phase);
  }

  // The record as a spreadsheet and as a learning record store's statements.
  void recordExportsCsvAndXapi() {
    const int count = Record.Count();
    // Met by the attempts that the earlier tests recorded, so this test cannot run alone.
    QVERIFY(count >= 2);
    const QString csvPath = Dir + "/results.csv", xapiPath = Dir + "/results.json";
    QVERIFY2(Record.ExportCsv(csvPath), qPrintable(Record.Error()));
    QVERIFY2(Record.ExportXapi(xapiPath, "https://centre.example"), qPrintable(Record.Error()));
    QFile csv(csvPath), json(xapiPath);
    QVERIFY(csv.open(QIODevice::ReadOnly) && json.open(QIODevice::ReadOnly));
    const QStringList rows = QString::fromUtf8(csv.readAll()).split("\r\n", Qt::SkipEmptyParts);
    // One header row and one row per attempt; the empty piece after the last line end is dropped
    // by SkipEmptyParts.
    QCOMPARE(rows.size(), count + 1);
    QVERIFY(rows[1].contains("Иванов"));
    const QJsonArray statements = QJsonDocument::fromJson(json.readAll()).array();
    QCOMPARE(statements.size(), count);
    for (const QJsonValue& v : statements) {
      const QJsonObject s = v.toObject();
      // QUuid::fromString gives a null id for text that is no UUID, so this checks the form of the
      // id.
      QVERIFY(!QUuid::fromString(s["id"].toString()).isNull());
      QCOMPARE(s["actor"]["account"]["homePage"].toString(), QString("https://centre.example"));
      QVERIFY(s["verb"]["id"].toString().startsWith("http://adlnet.gov/expapi/verbs/"));
      QVERIFY(s["result"]["duration"].toString().startsWith("PT"));
      QVERIFY(s["object"]["id"].toString().startsWith("https://centre.example/exercises/"));
    }
    // A cell that a spreadsheet would run as a formula is defused; commas and
    // quotes are quoted.
    TClassRecord::TAttempt tricky;
    // The fields left unset show the defaults in the expected row. The trainee cell gains an
    // apostrophe before its equals sign, each inner quote is doubled, and a cell with a comma or a
    // quote is wrapped in quotes.
    tricky.Id = "id";
    tricky.Station = "s";
    tricky.Trainee = "=HYPERLINK(\"x\")";
    tricky.Exercise = "a, \"b\"";
    QCOMPARE(TClassRecord::Csv({tricky}).split("\r\n")[1],
             QString("id,s,\"'=HYPERLINK(\"\"x\"\")\",\"a, \"\"b\"\"\",1970-01-01T00:00:00.000Z,0,0,false,0,,,,0,0,0,false,"));
  }
};

// Runs the slots under a QCoreApplication, so no display is needed. The include after it brings in
// the code moc generates for a Q_OBJECT class defined in a source file.
QTEST_GUILESS_MAIN(ClassBrokerTest)
#include "ClassBrokerTest.moc"
