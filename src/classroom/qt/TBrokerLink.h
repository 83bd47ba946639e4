#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct mosquitto;
struct mosquitto_message;

namespace karvelin {

// How a program of the class reaches the broker, as the class's
// configuration script writes it for each station and the console: a file
// of key=value lines (host, port, class, role, user, password, cafile).
struct TClassCredentials {
  QString Host, Class, Role, User, Password, CaFile;
  int Port = 0;
  // Reads and checks a credentials file; none with `error` set.
  static std::optional<TClassCredentials> Read(const QString& path, QString& error);
};

// One connection to the class's broker through libmosquitto, whose network
// thread does the talking; everything it hears is handed to the Qt thread
// that made the link (queued), so the callbacks run in the event loop.
//
// The session is persistent (the broker keeps the subscriptions and queues
// QoS 1 messages while the client is away); the connection is kept up by
// reconnecting, and the subscriptions are made again on every connect. TLS
// checks the broker's certificate against the class's authority.
class TBrokerLink : public QObject {
 public:
  struct TWill {
    std::string Topic, Payload;
  };
  TBrokerLink(const TClassCredentials& credentials, std::string clientId, std::optional<TWill> will = {},
              QObject* parent = nullptr);
  ~TBrokerLink() override;

  // Starts connecting (in the background); false with `error` when the
  // client cannot even be set up (no CA file, a bad host).
  bool Start(QString& error);
  // Disconnects and stops the network thread.
  void Stop();
  // Disconnects once what was published before is written, when connected
  // (a station leaving the class says so first); as Stop otherwise.
  void Close();
  // Loses the connection as a pulled cable would: no goodbye, so the broker
  // publishes the last will; Start connects again to the same session.
  void Drop();
  bool Connected() const { return FConnected; }

  // Subscribes now (if connected) and on every connect from now on.
  void Subscribe(const std::string& topic);
  // Publishes with QoS 1; the message id, or none when libmosquitto refused
  // it (disconnected: the caller keeps it and publishes again).
  std::optional<int> Publish(const std::string& topic, const std::string& payload, bool retain = false);

  // In the Qt thread.
  std::function<void(bool connected)> OnConnected;
  // The broker refused the connection (wrong password, ...): its reason.
  std::function<void(const QString& why)> OnRefused;
  std::function<void(const std::string& topic, const std::string& payload)> OnMessage;
  // The broker acknowledged a QoS 1 message.
  std::function<void(int messageId)> OnDelivered;

 private:
  static void ConnectCallback(mosquitto*, void* self, int rc, int flags);
  static void DisconnectCallback(mosquitto*, void* self, int rc);
  static void MessageCallback(mosquitto*, void* self, const mosquitto_message* m);
  static void PublishCallback(mosquitto*, void* self, int mid);
  void Post(std::function<void()> f);

  TClassCredentials FCredentials;
  std::string FClientId;
  std::optional<TWill> FWill;
  mosquitto* FClient = nullptr;
  bool FConnected = false;
  bool FRunning = false;
  std::vector<std::string> FSubscriptions;
};

}  // namespace karvelin
