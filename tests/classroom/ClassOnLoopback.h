#pragma once
#include <QProcess>
#include <QString>
#include <string>

#include "TBrokerLink.h"

namespace karvelin {

// A class made by the class's own script (class-broker.sh) in `dir` and its
// mosquitto, started on 127.0.0.1 at a free port; the broker ends with it.
class ClassOnLoopback {
 public:
  ~ClassOnLoopback();
  // Makes the class (`stations` stations) and starts its broker; false with
  // `error`.
  bool Start(const QString& dir, int stations, QString& error);
  // Starts the broker again (after Stop), on the same port.
  bool StartBroker(QString& error);
  void StopBroker();
  // Someone's credentials file: console, station-01, ...
  TClassCredentials Credentials(const QString& who) const;

  QString Dir;
  int Port = 0;
  QProcess Broker;
};

// An exercise file of the project's exercises, whole.
std::string ExerciseText(const char* file);
// Whether something listens on 127.0.0.1 at `port`.
bool Listening(int port);

}  // namespace karvelin
