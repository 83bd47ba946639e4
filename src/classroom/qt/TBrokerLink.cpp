/*
 * Holds one MQTT connection over TLS and moves everything libmosquitto reports from its network
 * thread to the link's own Qt thread. The static callbacks copy what they need and post it, so the
 * connected flag and the owner's callbacks are handled in the event loop. Start sets up the client
 * and its thread; Stop, Close and Drop take both down in different ways and leave FClient null, so
 * Start can be called again. The topic list outlives the client and is sent again on each accepted
 * connect.
 */
#include "TBrokerLink.h"

#include <mosquitto.h>
#include <sys/socket.h>

#include <QFile>
#include <QMetaObject>
#include <mutex>

namespace karvelin {

namespace {

constexpr int KeepAliveSeconds = 10;

void LibraryInit() {
  // The library's global set-up belongs to the process, so it runs once however many links are
  // made.
  static std::once_flag once;
  std::call_once(once, [] { mosquitto_lib_init(); });
}

// Codes 1 to 5 are the refusals of an MQTT 3.1.1 CONNACK, the version Start asks for; other codes
// get the library's own text.
QString ConnackText(int rc) {
  switch (rc) {
    case 1: return QStringLiteral("protocol version refused");
    case 2: return QStringLiteral("client id refused");
    case 3: return QStringLiteral("broker unavailable");
    case 4: return QStringLiteral("wrong user name or password");
    case 5: return QStringLiteral("not authorised");
    default: return QString::fromUtf8(mosquitto_reason_string(rc));
  }
}

}  // namespace

std::optional<TClassCredentials> TClassCredentials::Read(const QString& path, QString& error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
    return std::nullopt;
  }
  const QByteArray bytes = file.read(64 * 1024);
  TClassCredentials c;
  for (const QByteArray& raw : bytes.split('\n')) {
    const QByteArray line = raw.trimmed();
    if (line.isEmpty() || line.startsWith('#')) continue;
    const int eq = line.indexOf('=');
    // Skips a line without '=' (-1) or with nothing before it (0). The first '=' alone divides the
    // line, so "password=a=b" gives the value "a=b".
    if (eq <= 0) continue;
    const QByteArray key = line.left(eq).trimmed();
    const QString value = QString::fromUtf8(line.mid(eq + 1).trimmed());
    if (key == "host") c.Host = value;
    else if (key == "port") c.Port = value.toInt();
    else if (key == "class") c.Class = value;
    else if (key == "role") c.Role = value;
    else if (key == "user") c.User = value;
    else if (key == "password") c.Password = value;
    else if (key == "cafile") c.CaFile = value;
  }
  // A port that is not a number was read as 0 and fails here too. The role may be missing; unknown
  // keys were passed over, and of a repeated key the last line counts.
  if (c.Host.isEmpty() || c.Port <= 0 || c.Port > 65535 || c.Class.isEmpty() || c.User.isEmpty() ||
      c.Password.isEmpty() || c.CaFile.isEmpty()) {
    error = QStringLiteral("%1 lacks one of host, port, class, user, password, cafile").arg(path);
    return std::nullopt;
  }
  return c;
}

TBrokerLink::TBrokerLink(const TClassCredentials& credentials, std::string clientId, std::optional<TWill> will,
                         QObject* parent)
    : QObject(parent), FCredentials(credentials), FClientId(std::move(clientId)), FWill(std::move(will)) {
  LibraryInit();
}

TBrokerLink::~TBrokerLink() { Stop(); }

// Queued even when called in the link's own thread, so the order of arrival is kept. Qt discards
// calls still pending when the link is destroyed, so the pointer they capture does not outlive it.
void TBrokerLink::Post(std::function<void()> f) {
  QMetaObject::invokeMethod(this, std::move(f), Qt::QueuedConnection);
}

void TBrokerLink::ConnectCallback(mosquitto*, void* self, int rc, int) {
  auto* link = static_cast<TBrokerLink*>(self);
  link->Post([link, rc] {
    if (rc != 0) {
      if (link->OnRefused) link->OnRefused(ConnackText(rc));
      return;
    }
    // Done before OnConnected is told: a topic the owner adds in that callback is then sent once,
    // by Subscribe, and not again by this loop.
    for (const std::string& topic : link->FSubscriptions)
      mosquitto_subscribe(link->FClient, nullptr, topic.c_str(), 1);
    link->FConnected = true;
    if (link->OnConnected) link->OnConnected(true);
  });
}

void TBrokerLink::DisconnectCallback(mosquitto*, void* self, int) {
  auto* link = static_cast<TBrokerLink*>(self);
  link->Post([link] {
    // Reports a lost connection once: after Stop, Close or Drop has cleared the flag, the
    // disconnect still waiting in the queue is passed over.
    if (!link->FConnected) return;
    link->FConnected = false;
    if (link->OnConnected) link->OnConnected(false);
  });
}

void TBrokerLink::MessageCallback(mosquitto*, void* self, const mosquitto_message* m) {
  auto* link = static_cast<TBrokerLink*>(self);
  // The message belongs to the library and is freed after this callback returns, so topic and
  // payload are copied before posting. An empty payload may come as a null pointer, hence the
  // length 0.
  std::string topic = m->topic ? m->topic : "";
  std::string payload(static_cast<const char*>(m->payload), m->payload ? std::size_t(m->payloadlen) : 0);
  link->Post([link, topic = std::move(topic), payload = std::move(payload)] {
    if (link->OnMessage) link->OnMessage(topic, payload);
  });
}

void TBrokerLink::PublishCallback(mosquitto*, void* self, int mid) {
  auto* link = static_cast<TBrokerLink*>(self);
  link->Post([link, mid] {
    if (link->OnDelivered) link->OnDelivered(mid);
  });
}

bool TBrokerLink::Start(QString& error) {
  if (FClient) return true;
  // The false asks for a session that is not clean. The broker finds it again by the client id, so
  // that id has to stay the same from one run to the next.
  FClient = mosquitto_new(FClientId.c_str(), false, this);
  if (!FClient) {
    error = QStringLiteral("cannot make an MQTT client");
    return false;
  }
  mosquitto_int_option(FClient, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V311);
  mosquitto_connect_with_flags_callback_set(FClient, &ConnectCallback);
  mosquitto_disconnect_callback_set(FClient, &DisconnectCallback);
  mosquitto_message_callback_set(FClient, &MessageCallback);
  mosquitto_publish_callback_set(FClient, &PublishCallback);
  const QByteArray user = FCredentials.User.toUtf8(), password = FCredentials.Password.toUtf8();
  const QByteArray ca = QFile::encodeName(FCredentials.CaFile), host = FCredentials.Host.toUtf8();
  // Each step runs only if the one before succeeded, so rc keeps the first failure for the error
  // text. Login, TLS and the will must be in place before connecting, as they take effect with the
  // connection.
  int rc = mosquitto_username_pw_set(FClient, user.constData(), password.constData());
  if (rc == MOSQ_ERR_SUCCESS) rc = mosquitto_tls_set(FClient, ca.constData(), nullptr, nullptr, nullptr, nullptr);
  if (rc == MOSQ_ERR_SUCCESS) rc = mosquitto_tls_opts_set(FClient, 1, "tlsv1.2", nullptr);
  if (rc == MOSQ_ERR_SUCCESS && FWill)
    rc = mosquitto_will_set(FClient, FWill->Topic.c_str(), int(FWill->Payload.size()), FWill->Payload.data(), 1,
                            true);
  // Waits between attempts grow from 1 second to at most 10.
  if (rc == MOSQ_ERR_SUCCESS) rc = mosquitto_reconnect_delay_set(FClient, 1, 10, true);
  if (rc == MOSQ_ERR_SUCCESS) rc = mosquitto_connect_async(FClient, host.constData(), FCredentials.Port, KeepAliveSeconds);
  // A broker that is not there yet is no error: the loop keeps trying.
  if (rc == MOSQ_ERR_ERRNO || rc == MOSQ_ERR_NO_CONN) rc = MOSQ_ERR_SUCCESS;
  if (rc == MOSQ_ERR_SUCCESS) rc = mosquitto_loop_start(FClient);
  if (rc != MOSQ_ERR_SUCCESS) {
    error = QStringLiteral("cannot connect to %1:%2: %3")
                .arg(FCredentials.Host)
                .arg(FCredentials.Port)
                .arg(QString::fromUtf8(mosquitto_strerror(rc)));
    // Without this, the next Start would find a client and report success on one that never ran.
    mosquitto_destroy(FClient);
    FClient = nullptr;
    return false;
  }
  FRunning = true;
  return true;
}

void TBrokerLink::Stop() {
  if (!FClient) return;
  mosquitto_disconnect(FClient);
  // Forced: the thread is cancelled without waiting for queued messages to be written.
  mosquitto_loop_stop(FClient, true);
  mosquitto_destroy(FClient);
  FClient = nullptr;
  FRunning = false;
  FConnected = false;
}

void TBrokerLink::Close() {
  if (!FClient || !FConnected) return Stop();
  // The network thread writes what is queued, the goodbye last, and ends.
  mosquitto_disconnect(FClient);
  // Blocks the caller until the network thread ends by itself, which the disconnect above brings
  // about.
  mosquitto_loop_stop(FClient, false);
  mosquitto_destroy(FClient);
  FClient = nullptr;
  FRunning = false;
  FConnected = false;
}

void TBrokerLink::Drop() {
  if (!FClient) return;
  const int socket = mosquitto_socket(FClient);
  // Cuts the socket beneath the library, so no DISCONNECT packet goes out and the broker treats
  // the client as lost.
  if (socket >= 0) ::shutdown(socket, SHUT_RDWR);
  mosquitto_loop_stop(FClient, true);
  mosquitto_destroy(FClient);
  FClient = nullptr;
  FRunning = false;
  // Unlike Stop, this tells the owner, and directly. The client is already gone and the flag down,
  // so the callback may call Start.
  if (FConnected) {
    FConnected = false;
    if (OnConnected) OnConnected(false);
  }
}

void TBrokerLink::Subscribe(const std::string& topic) {
  // Kept first, so a topic added while offline goes out at the next connect.
  FSubscriptions.push_back(topic);
  if (FClient && FConnected) mosquitto_subscribe(FClient, nullptr, topic.c_str(), 1);
}

std::optional<int> TBrokerLink::Publish(const std::string& topic, const std::string& payload, bool retain) {
  // The flag follows the posted callbacks, so nothing is published until the event loop has
  // handled the connect.
  if (!FClient || !FConnected) return std::nullopt;
  int mid = 0;
  const int rc = mosquitto_publish(FClient, &mid, topic.c_str(), int(payload.size()), payload.data(), 1, retain);
  if (rc != MOSQ_ERR_SUCCESS) return std::nullopt;
  // The same number comes back through OnDelivered once the broker acknowledges the message.
  return mid;
}

}  // namespace karvelin
