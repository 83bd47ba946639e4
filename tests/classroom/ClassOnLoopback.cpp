/*
 * Runs a real class for tests: a script writes the class's folder, mosquitto serves it on a
 * loopback port, and credentials are read back from the same folder. Start picks the port once and
 * keeps it with the folder, so StartBroker can be called again after StopBroker with the same
 * settings. Credentials needs the folder that Start has filled.
 */
#include "ClassOnLoopback.h"

#include <QTest>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace karvelin {

namespace {

// The port in the zeroed address is 0, which makes the system choose one at bind; getsockname then
// tells which. The socket is closed so the broker can bind that port itself.
int FreePort() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t n = sizeof a;
  ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
  ::close(s);
  return ntohs(a.sin_port);
}

}  // namespace

bool Listening(int port) {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(port);
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool up = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  ::close(s);
  return up;
}

std::string ExerciseText(const char* file) {
  std::ifstream in(std::string(KARVELIN_EXERCISES "/") + file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

ClassOnLoopback::~ClassOnLoopback() { StopBroker(); }

bool ClassOnLoopback::Start(const QString& dir, int stations, QString& error) {
  Dir = dir;
  Port = FreePort();
  QProcess script;
  script.start(KARVELIN_CLASS_BROKER_SCRIPT, {Dir, "--class", "demo", "--stations", QString::number(stations),
                                              "--port", QString::number(Port)});
  // A script that can't be started or runs past 30 seconds fails here as well as one that exits
  // with an error.
  if (!script.waitForFinished(30000) || script.exitCode() != 0) {
    error = "class-broker.sh failed: " + QString::fromLocal8Bit(script.readAllStandardError());
    return false;
  }
  return StartBroker(error);
}

bool ClassOnLoopback::StartBroker(QString& error) {
  Broker.setStandardErrorFile(Dir + "/broker.log", QIODevice::Append);
  Broker.start("mosquitto", {"-c", Dir + "/mosquitto.conf"});
  if (!Broker.waitForStarted()) {
    error = "mosquitto is not installed (scripts/install-deps.sh)";
    return false;
  }
  // A started process may not have opened its port yet, so connections are tried for up to 10
  // seconds.
  if (!QTest::qWaitFor([this] { return Listening(Port); }, 10000)) {
    error = "mosquitto does not listen";
    return false;
  }
  return true;
}

void ClassOnLoopback::StopBroker() {
  if (Broker.state() == QProcess::NotRunning) return;
  // Waiting for the exit lets the port go before a restart asks for it again.
  Broker.terminate();
  Broker.waitForFinished(10000);
}

TClassCredentials ClassOnLoopback::Credentials(const QString& who) const {
  QString error;
  const auto c = TClassCredentials::Read(Dir + "/credentials/" + who + ".conf", error);
  // qFatal ends the program, so the dereference below is reached only with credentials that were
  // read.
  if (!c) qFatal("%s", qPrintable(error));
  return *c;
}

}  // namespace karvelin
