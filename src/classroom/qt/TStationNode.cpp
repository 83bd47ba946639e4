#include "TStationNode.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QTimer>
#include <QUuid>
#include <algorithm>

namespace karvelin {

namespace {
constexpr std::size_t RememberedCommands = 256;
// The next exercise's window is made between this and twice this long after
// the last one was taken up.
constexpr int PrepareAfterMs = 1000;
}

TStationNode::TStationNode(const TClassCredentials& credentials, std::string trainee,
                           std::shared_ptr<const TForm1Resources> resources, QObject* parent)
    : QObject(parent),
      FCredentials(credentials),
      FTopics(credentials.Class.toStdString()),
      FEngine(credentials.User.toStdString(), std::move(trainee), std::move(resources)) {
  Connect();
}

TStationNode::TStationNode(const TClassCredentials& credentials, std::string trainee,
                           TStationEngine::TWindowMaker windows, std::function<TRealTimeDriver&()> driver,
                           QObject* parent)
    : QObject(parent),
      FCredentials(credentials),
      FTopics(credentials.Class.toStdString()),
      FEngine(credentials.User.toStdString(), std::move(trainee), std::move(windows)),
      FLentDriver(std::move(driver)) {
  Connect();
}

void TStationNode::Connect() {
  const std::string station = FCredentials.User.toStdString();
  FLink = std::make_unique<TBrokerLink>(
      FCredentials, "karvelin-" + FTopics.Class() + "-" + station,
      TBrokerLink::TWill{FTopics.Out(station, "presence"), TClassMessage("offline").Encode()}, this);
  FEngine.WallClock = [] { return QDateTime::currentMSecsSinceEpoch(); };
  FEngine.NewAttemptId = [] { return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(); };
  FEngine.OnPublish = [this](const TStationEngine::TOutgoing& out) { Publish(out); };
  FEngine.OnMessage = [this](const std::string& text) {
    if (OnMessage) OnMessage(QString::fromStdString(text));
  };
  FEngine.OnLeaving = [this] {
    // A lent window's driver goes with it; it no longer calls here.
    if (FDriver && FLentDriver) FDriver->SetAdvancer(nullptr, nullptr);
    FDriver = nullptr;
    FOwnDriver.reset();
  };
  FEngine.OnReset = [this] { Drive(); };
  FLink->OnMessage = [this](const std::string& topic, const std::string& payload) { Received(topic, payload); };
  FLink->OnConnected = [this](bool up) {
    if (OnConnection) OnConnection(up);
    if (!up) {
      // What was in flight is sent again when back: the console records an
      // attempt once, and an acknowledgement of that session may never come.
      for (TOwed& o : FOwed) o.MessageId.reset();
      Log(QStringLiteral("lost the broker; results are kept until it is back"));
      return;
    }
    FLink->Publish(FTopics.Out(FEngine.Station(), "presence"), TClassMessage("online").Encode(), true);
    FLink->Publish(FTopics.Out(FEngine.Station(), "state"), FEngine.State().Encode(), true);
    SendOwed();
  };
  FLink->OnDelivered = [this](int mid) {
    std::erase_if(FOwed, [this, mid](const TOwed& o) {
      if (o.MessageId != mid) return false;
      FOutbox.Remove(o.Id);
      return true;
    });
  };
  FLink->OnRefused = [this](const QString& why) {
    Log(QStringLiteral("the broker refused the station: ") + why);
    if (OnRefused) OnRefused(why);
  };
  FLink->Subscribe(FTopics.Commands(FEngine.Station()));
  FLink->Subscribe(FTopics.ClassCommands());
}

TStationNode::~TStationNode() {
  FEngine.OnPublish = nullptr;
  if (FDriver && FLentDriver) FDriver->SetAdvancer(nullptr, nullptr);
  FLink->Stop();
}

void TStationNode::Drive() {
  if (FLentDriver) {
    FDriver = &FLentDriver();
  } else {
    FOwnDriver = std::make_unique<TRealTimeDriver>(FEngine.Scheduler());
    FDriver = FOwnDriver.get();
    FDriver->Start();
  }
  FDriver->SetAdvancer([this](std::int64_t t) { FEngine.AdvanceTo(t); }, [this] { return FEngine.NextDue(); });
  FDriver->Rebase();  // the new window's clock may stand past 0 already (the exercise's setup)
}

// A while after an exercise is taken up, at a moment of its own: stations
// sharing a process (and its event loop) then make their windows one here,
// one there, never all at once in front of a command that has just come.
void TStationNode::PrepareSoon() {
  const int ms = int(QRandomGenerator::global()->bounded(PrepareAfterMs, 2 * PrepareAfterMs));
  QTimer::singleShot(ms, this, [this] { FEngine.PrepareWindow(); });
}

bool TStationNode::Start(QString& error) {
  // The first exercise's window is made before the station joins the class:
  // one handed out right away must not find it busy making it (a window
  // costs several times what taking an exercise up does, and a process of
  // many stations would make theirs one after another in front of it).
  FEngine.PrepareWindow();
  if (FOutboxFolder.isEmpty()) FOutboxFolder = TResultOutbox::DefaultFolder(FTopics.Class(), FEngine.Station(), FCredentials.CaFile);
  if (!FOutbox.Open(FOutboxFolder, error)) return false;
  std::vector<QString> skipped;
  for (TResultOutbox::TResult& r : FOutbox.Load(skipped)) {
    if (std::any_of(FOwed.begin(), FOwed.end(), [&r](const TOwed& o) { return o.Id == r.Id; })) continue;
    FOwed.push_back({std::move(r.Id), std::move(r.Payload), std::nullopt});
  }
  for (const QString& path : skipped) Log(QStringLiteral("left %1 aside: not a result").arg(path));
  if (!FOwed.empty()) Log(QStringLiteral("%1 results of an earlier run are owed to the console").arg(FOwed.size()));
  Drive();
  return FLink->Start(error);
}

void TStationNode::Leave() {
  FLink->Publish(FTopics.Out(FEngine.Station(), "presence"), TClassMessage("offline").Encode(), true);
  FLink->Close();
}

bool TStationNode::Act(std::string_view line, std::string& why) {
  FDriver->Sync();
  const bool done = FEngine.Act(line, why);
  FDriver->Rebase();
  return done;
}

bool TStationNode::Measured(int black, int red, std::string& why) {
  FDriver->Sync();
  const bool done = FEngine.Measured(black, red, why);
  FDriver->Rebase();
  return done;
}

void TStationNode::Publish(const TStationEngine::TOutgoing& out) {
  const std::string topic = FTopics.Out(FEngine.Station(), out.Leaf);
  std::string payload = out.Message.Encode();
  if (out.Leaf != "result") {
    FLink->Publish(topic, payload, out.Retain);  // the next state says it again if this is lost
    return;
  }
  QString error;
  if (!FOutbox.Keep({out.Message.Get("id"), payload}, error)) Log(error + QStringLiteral("; kept in memory only"));
  FOwed.push_back({out.Message.Get("id"), std::move(payload), std::nullopt});
  SendOwed();
}

void TStationNode::SendOwed() {
  const std::string topic = FTopics.Out(FEngine.Station(), "result");
  for (TOwed& o : FOwed)
    if (!o.MessageId) o.MessageId = FLink->Publish(topic, o.Payload);
}

void TStationNode::Received(const std::string& topic, const std::string& payload) {
  const QString where = QString::fromStdString(topic);
  if (topic != FTopics.Commands(FEngine.Station()) && topic != FTopics.ClassCommands()) {
    Log(QStringLiteral("dropped a message on %1: not a topic of this station").arg(where));
    return;
  }
  std::string why;
  const std::optional<TClassMessage> command = TClassMessage::Decode(payload, why);
  if (!command) {
    Log(QStringLiteral("dropped a message on %1: %2").arg(where, QString::fromStdString(why)));
    return;
  }
  const std::string id = command->Get("cid");
  if (!id.empty() && std::find(FDone.begin(), FDone.end(), id) != FDone.end()) return;  // a repeat
  FDriver->Sync();
  const bool done = FEngine.Command(*command, why);
  FDriver->Rebase();
  if (command->Kind() == "exercise") PrepareSoon();
  if (done && OnCommand) OnCommand(*command);
  if (!done) {
    Log(QStringLiteral("refused command '%1' on %2: %3")
            .arg(QString::fromStdString(command->Kind()), where, QString::fromStdString(why)));
    return;
  }
  if (!id.empty()) {
    FDone.push_back(id);
    if (FDone.size() > RememberedCommands) FDone.pop_front();
  }
}

}  // namespace karvelin
