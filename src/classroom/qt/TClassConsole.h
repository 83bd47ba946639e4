#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "TBrokerLink.h"
#include "TClassMessage.h"
#include "TClassRecord.h"
#include "TClassTopics.h"

namespace karvelin {

// The instructor's side of a class, without any window: what the console
// knows of every station (from the broker's retained messages, so a console
// started mid-class finds the class as it is), the commands it sends, and
// the results it records, each once.
class TClassConsole : public QObject {
 public:
  struct TStation {
    bool Online = false;
    TClassMessage State;        // the last state it published
    qint64 StateReceived = 0;   // ms since the epoch
  };

  TClassConsole(const TClassCredentials& credentials, TClassRecord* record, QObject* parent = nullptr);
  ~TClassConsole() override;

  bool Start(QString& error);
  TBrokerLink& Link() { return *FLink; }
  const TClassTopics& Topics() const { return FTopics; }
  const std::map<std::string, TStation>& Stations() const { return FStations; }

  // Sends a command to one station, or to all with an empty name; it gets an
  // id (so a station carries it out once) and the time it was sent.
  bool Send(const std::string& station, TClassMessage command);

  std::function<void(const std::string& station)> OnStation;
  // A station's event (exercise taken up, fault set ...), and the station's
  // live log for an opened sheet (history, action, clock).
  std::function<void(const std::string& station, const TClassMessage& event)> OnEvent;
  std::function<void(const std::string& station, const TClassMessage& message)> OnSheet;
  // A result arrived; `added`: it was new to the record.
  std::function<void(const std::string& station, const TClassMessage& result, bool added)> OnResult;
  std::function<void(const QString&)> OnLog;

 private:
  void Received(const std::string& topic, const std::string& payload);
  void Log(const QString& text) {
    if (OnLog) OnLog(text);
  }

  TClassTopics FTopics;
  TClassRecord* FRecord;
  std::unique_ptr<TBrokerLink> FLink;
  std::map<std::string, TStation> FStations;
  long long FNextCommand = 0;
  QString FSession;
};

}  // namespace karvelin
