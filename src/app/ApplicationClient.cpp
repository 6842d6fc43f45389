/*
 * Reaches the application instance on the session bus, starting one first when nobody owns its bus
 * name. isRunning asks the bus daemon whether the name is owned. startInstance first tries bus
 * activation, then launches this same executable detached and waits in waitForInstance until the
 * name appears or 15 seconds pass. callRunningInstance combines these, makes one blocking method
 * call and turns a D-Bus error reply into its message text.
 */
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
  // The watcher and the timer are set up before the first check, so a registration that lands
  // between that check and exec() still quits the loop instead of being missed.
  QDBusServiceWatcher watcher(QLatin1String(applicationBusName), bus, QDBusServiceWatcher::WatchForRegistration);
  QEventLoop loop;
  QObject::connect(&watcher, &QDBusServiceWatcher::serviceRegistered, &loop, &QEventLoop::quit);
  QTimer::singleShot(startTimeoutMilliseconds, &loop, &QEventLoop::quit);
  // Covers a name that was registered before the watcher existed, which the watcher would never
  // report.
  if (isRunning(bus)) return true;
  loop.exec();
  // Asked again because the loop also ends when the timer fires, and only ownership of the name
  // counts as success.
  return isRunning(bus);
}

std::expected<void, QString> startInstance(const QDBusConnection& bus) {
  // A valid reply from the daemon counts as started, without any wait. An invalid one, for example
  // when no activation file exists, falls through to launching the executable.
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

}  // namespace

std::expected<void, QString> callRunningInstance(const QString& method, const QVariantList& arguments) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    return std::unexpected(QStringLiteral("there is no session bus to reach Quorbel on."));
  }
  if (!isRunning(bus)) {
    // Only reached when the name is unowned; a failed start returns its error text unchanged, and
    // no call is made.
    if (const std::expected<void, QString> started = startInstance(bus); !started) return started;
  }
  QDBusMessage call =
      QDBusMessage::createMethodCall(QLatin1String(applicationBusName), QLatin1String(applicationObjectPath),
                                     QLatin1String(applicationInterface), method);
  call.setArguments(arguments);
  // Blocks this thread until the reply or an error arrives.
  const QDBusMessage reply = bus.call(call);
  // Any reply that is not an error counts as success; return values in the reply are ignored.
  if (reply.type() == QDBusMessage::ErrorMessage) return std::unexpected(reply.errorMessage());
  return {};
}

}  // namespace quorbel
