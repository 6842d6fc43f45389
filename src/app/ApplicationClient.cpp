#include "app/ApplicationClient.h"

#include "app/ApplicationBus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

namespace quorbel {

namespace {

constexpr int startTimeoutMilliseconds = 15'000;

bool isRunning(const QDBusConnection& bus) {
  return bus.interface()->isServiceRegistered(QLatin1String(applicationBusName)).value();
}

bool waitForInstance(const QDBusConnection& bus) {
  QDBusServiceWatcher watcher(QLatin1String(applicationBusName), bus, QDBusServiceWatcher::WatchForRegistration);
  QEventLoop loop;
  QObject::connect(&watcher, &QDBusServiceWatcher::serviceRegistered, &loop, &QEventLoop::quit);
  QTimer::singleShot(startTimeoutMilliseconds, &loop, &QEventLoop::quit);
  if (isRunning(bus)) return true;
  loop.exec();
  return isRunning(bus);
}

std::expected<void, QString> startInstance(const QDBusConnection& bus) {
  if (bus.interface()->startService(QLatin1String(applicationBusName)).isValid()) return {};
  // Not installed: start this very program, detached and silent, so that it
  // outlives us and keeps no pipe of ours open.
  QProcess instance;
  instance.setProgram(QCoreApplication::applicationFilePath());
  instance.setStandardInputFile(QProcess::nullDevice());
  instance.setStandardOutputFile(QProcess::nullDevice());
  instance.setStandardErrorFile(QProcess::nullDevice());
  if (!instance.startDetached()) return std::unexpected(QStringLiteral("Quorbel could not be started."));
  if (!waitForInstance(bus)) return std::unexpected(QStringLiteral("Quorbel did not start in time."));
  return {};
}

// A session bus connection of the caller's own, closed when the call is done.
// The shared connection would stay open until the program's static objects are
// gone, still taking the bus's name-change signals, and Qt then complains on
// standard error about types it can no longer construct.
class CallConnection {
 public:
  CallConnection() : bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName)) {}
  ~CallConnection() { QDBusConnection::disconnectFromBus(connectionName); }
  CallConnection(const CallConnection&) = delete;
  CallConnection& operator=(const CallConnection&) = delete;

  QDBusConnection& bus() { return bus_; }

 private:
  static constexpr QLatin1StringView connectionName{"quorbel-request"};
  QDBusConnection bus_;
};

}  // namespace

std::expected<void, QString> callRunningInstance(const QString& method, const QVariantList& arguments) {
  CallConnection connection;
  QDBusConnection& bus = connection.bus();
  if (!bus.isConnected()) {
    return std::unexpected(QStringLiteral("there is no session bus to reach Quorbel on."));
  }
  if (!isRunning(bus)) {
    if (const std::expected<void, QString> started = startInstance(bus); !started) return started;
  }
  QDBusMessage call =
      QDBusMessage::createMethodCall(QLatin1String(applicationBusName), QLatin1String(applicationObjectPath),
                                     QLatin1String(applicationInterface), method);
  call.setArguments(arguments);
  const QDBusMessage reply = bus.call(call);
  if (reply.type() == QDBusMessage::ErrorMessage) return std::unexpected(reply.errorMessage());
  return {};
}

}  // namespace quorbel
