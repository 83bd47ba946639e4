#pragma once
#include <QObject>
#include <QString>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "TBrokerLink.h"
#include "TClassTopics.h"
#include "TRealTimeDriver.h"
#include "TResultOutbox.h"
#include "TStationEngine.h"

namespace karvelin {

// A trainee's station on the class's broker: the station engine on a clock
// that follows real time, its link, and the results it still owes the
// console. A station that loses the broker keeps working; its results wait
// in order, on disk, and go out when it is back, until the broker has them,
// even if the station was started again meanwhile.
class TStationNode : public QObject {
 public:
  TStationNode(const TClassCredentials& credentials, std::string trainee,
               std::shared_ptr<const TForm1Resources> resources = nullptr, QObject* parent = nullptr);
  // On windows lent by `windows` (the desktop program's main window), whose
  // clock `driver` follows real time: the driver of the present window.
  TStationNode(const TClassCredentials& credentials, std::string trainee, TStationEngine::TWindowMaker windows,
               std::function<TRealTimeDriver&()> driver, QObject* parent = nullptr);
  ~TStationNode() override;

  // Keeps the results owed in `folder` instead of the user's data folder;
  // before Start.
  void KeepResultsIn(const QString& folder) { FOutboxFolder = folder; }
  // Takes up the results a previous run still owed, and connects.
  bool Start(QString& error);
  TStationEngine& Engine() { return FEngine; }
  TBrokerLink& Link() { return *FLink; }
  // Brings the clock up to now, then does what the trainee did.
  bool Act(std::string_view line, std::string& why);
  // Brings the clock up to now, then marks a reading the trainee took with
  // the window's meter.
  bool Measured(int black, int red, std::string& why);
  // Results not yet taken by the broker.
  std::size_t Owed() const { return FOwed.size(); }

  // Loses the broker as a pulled cable would, and comes back.
  void Drop() {
    FLink->Drop();
    for (TOwed& o : FOwed) o.MessageId.reset();  // that session's acknowledgements will not come
  }
  bool Reconnect(QString& error) { return FLink->Start(error); }
  // Leaves the class for good: tells the console the station is offline,
  // and disconnects. Results still owed stay in the outbox for next time.
  void Leave();
  // Brings the clock up to now: the station says what changed since.
  void Sync() {
    if (FDriver) FDriver->Sync();
  }

  // Why a message was dropped or a command refused, for the station's log.
  std::function<void(const QString&)> OnLog;
  std::function<void(const QString&)> OnMessage;
  // The broker reached or lost; the broker refused the station (why).
  std::function<void(bool)> OnConnection;
  std::function<void(const QString&)> OnRefused;
  // A command of the console carried out.
  std::function<void(const TClassMessage&)> OnCommand;

 private:
  struct TOwed {
    std::string Id, Payload;
    std::optional<int> MessageId;  // the broker's acknowledgement awaited
  };
  void Connect();
  void Received(const std::string& topic, const std::string& payload);
  void Publish(const TStationEngine::TOutgoing& out);
  void SendOwed();
  // Makes the next exercise's window a little later, while nothing happens.
  void PrepareSoon();
  // Follows the engine's clock (a new one with every exercise) from now.
  void Drive();
  void Log(const QString& text) {
    if (OnLog) OnLog(text);
  }

  TClassCredentials FCredentials;
  TClassTopics FTopics;
  TStationEngine FEngine;
  std::unique_ptr<TRealTimeDriver> FOwnDriver;  // of the engine's present window, when its own
  std::function<TRealTimeDriver&()> FLentDriver;  // of a lent window
  TRealTimeDriver* FDriver = nullptr;
  std::unique_ptr<TBrokerLink> FLink;
  std::deque<TOwed> FOwed;
  QString FOutboxFolder;
  TResultOutbox FOutbox;
  // Commands already carried out, by the console's id, for QoS 1 repeats.
  std::deque<std::string> FDone;
};

}  // namespace karvelin
