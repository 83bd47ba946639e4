/*
 * Runs the instructor's end of a class over one broker link. Commands get an id and a time and are
 * published to one station or the whole class. Incoming messages are checked by topic, then by
 * payload; presence and state update the station table, while results, events and sheet messages
 * are handed on. What fits nowhere is logged and dropped.
 */
#include "TClassConsole.h"

#include <QDateTime>
#include <QUuid>

namespace karvelin {

TClassConsole::TClassConsole(const TClassCredentials& credentials, TClassRecord* record, QObject* parent)
    : QObject(parent),
      FTopics(credentials.Class.toStdString()),
      FRecord(record),
      FSession(QUuid::createUuid().toString(QUuid::Id128).left(12)) {
  // The client id depends on the class alone, so a restarted console resumes the same broker
  // session.
  FLink = std::make_unique<TBrokerLink>(credentials, "karvelin-" + FTopics.Class() + "-console", std::nullopt, this);
  FLink->OnMessage = [this](const std::string& topic, const std::string& payload) { Received(topic, payload); };
  FLink->OnRefused = [this](const QString& why) { Log(QStringLiteral("the broker refused the console: ") + why); };
  // Nothing is connected yet: the topic is kept and sent at each connect.
  FLink->Subscribe(FTopics.AllOut());
}

TClassConsole::~TClassConsole() { FLink->Stop(); }

bool TClassConsole::Start(QString& error) { return FLink->Start(error); }

bool TClassConsole::Send(const std::string& station, TClassMessage command) {
  if (!station.empty() && !TClassTopics::IsName(station)) return false;
  // With session 3f9a0c12b7de the ids run 3f9a0c12b7de-1, then -2. The random session part keeps a
  // restarted console, counting from 1 again, from repeating earlier ids.
  command.Set("cid", FSession.toStdString() + '-' + std::to_string(++FNextCommand));
  command.Set("sent", std::to_string(QDateTime::currentMSecsSinceEpoch()));
  const std::string topic = station.empty() ? FTopics.ClassCommands() : FTopics.Commands(station);
  return FLink->Publish(topic, command.Encode()).has_value();
}

void TClassConsole::Received(const std::string& topic, const std::string& payload) {
  const QString where = QString::fromStdString(topic);
  const std::optional<TClassTopics::TOut> out = FTopics.ParseOut(topic);
  if (!out) {
    Log(QStringLiteral("dropped a message on %1: not a station's topic").arg(where));
    return;
  }
  std::string why;
  if (payload.empty() && out->Leaf == "state") return;  // a retained state cleared
  const std::optional<TClassMessage> m = TClassMessage::Decode(payload, why);
  if (!m) {
    Log(QStringLiteral("dropped a message on %1: %2").arg(where, QString::fromStdString(why)));
    return;
  }
  const std::string& leaf = out->Leaf;
  TStation& station = FStations[out->Station];
  if (leaf == "presence" && (m->Kind() == "online" || m->Kind() == "offline")) {
    station.Online = m->Kind() == "online";
  } else if (leaf == "state" && m->Kind() == "state" && m->Number("seq")) {
    // A state also counts as a sign of life, so the station is online even if no presence message
    // came.
    station.State = *m;
    station.StateReceived = QDateTime::currentMSecsSinceEpoch();
    station.Online = true;
  } else if (leaf == "result" && m->Kind() == "result") {
    if (m->Get("station") != out->Station) {
      Log(QStringLiteral("dropped a message on %1: a result for another station").arg(where));
      return;
    }
    bool added = false;
    // Without a record, results are still passed on, with added false. If the record fails, the
    // result is logged and OnResult is not called.
    if (FRecord && !FRecord->Add(*m, QDateTime::currentMSecsSinceEpoch(), added)) {
      Log(QStringLiteral("dropped a message on %1: %2").arg(where, FRecord->Error()));
      return;
    }
    if (OnResult) OnResult(out->Station, *m, added);
    return;
  } else if (leaf == "event") {
    if (OnEvent) OnEvent(out->Station, *m);
    return;
  } else if (leaf == "history" || leaf == "action") {
    if (OnSheet) OnSheet(out->Station, *m);
    return;
  } else {
    Log(QStringLiteral("dropped a message on %1: no '%2' message goes there")
            .arg(where, QString::fromStdString(m->Kind())));
    return;
  }
  // Reached by presence and state only; the other kinds have returned above.
  if (OnStation) OnStation(out->Station);
}

}  // namespace karvelin
