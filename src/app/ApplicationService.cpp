/*
 * Exposes the running instance's requests as D-Bus methods. registerOnSessionBus exports the slots
 * and claims the well-known name. Each slot checks the caller's user id and validates its
 * arguments, then either sends an error reply or queues the matching ApplicationRequests callback.
 * The callback runs from the event loop after the slot has returned, so the caller's reply never
 * waits for the work.
 */
#include "app/ApplicationService.h"

#include "app/ApplicationBus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QTimer>

#include <unistd.h>

namespace quorbel {

ApplicationService::ApplicationService(ApplicationRequests requests, QObject* parent)
    : QObject(parent), requests(std::move(requests)) {}

bool ApplicationService::registerOnSessionBus() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  // The object is exported before the name is taken, so it answers as soon as the name becomes
  // visible.
  if (!bus.registerObject(QLatin1String(applicationObjectPath), this, QDBusConnection::ExportAllSlots)) return false;
  if (!bus.registerService(QLatin1String(applicationBusName))) {
    // When another instance holds the name, the object is withdrawn again so nothing stays
    // exported.
    bus.unregisterObject(QLatin1String(applicationObjectPath));
    return false;
  }
  return true;
}

bool ApplicationService::callerIsUser() {
  // The session bus admits only its user, but a system-wide or misconfigured
  // bus may not: the files and texts of another user are not ours to open.
  const QDBusReply<uint> uid = connection().interface()->serviceUid(message().service());
  if (uid.isValid() && uid.value() == ::getuid()) return true;
  // The error reply replaces the normal reply, and callers return without queuing any work.
  sendErrorReply(QDBusError::AccessDenied, QStringLiteral("Quorbel takes requests from its own user only."));
  return false;
}

// A zero-delay timer with this object as context runs the work on the next pass of the event loop.
// The work is dropped if the service is destroyed first.
void ApplicationService::later(std::function<void()> work) { QTimer::singleShot(0, this, std::move(work)); }

void ApplicationService::SendText(const QString& text) {
  if (!callerIsUser()) return;
  // Blank means empty or whitespace only.
  if (text.trimmed().isEmpty()) {
    sendErrorReply(QStringLiteral("org.quorbel.Quorbel1.Error.NoText"),
                   QStringLiteral("Quorbel could not read selected text from the Services pasteboard."));
    return;
  }
  later([this, text] { requests.sendText(text); });
}

void ApplicationService::Open(const QStringList& paths) {
  if (!callerIsUser()) return;
  // All paths are checked first, so one relative path refuses the whole list and nothing is
  // opened.
  for (const QString& path : paths) {
    if (!QDir::isAbsolutePath(path)) {
      sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("%1 is not an absolute path.").arg(path));
      return;
    }
  }
  later([this, paths] {
    // cleanPath removes "." and ".." segments and doubled slashes; for example,
    // "/tmp/../home//a.png" becomes "/home/a.png".
    for (const QString& path : paths) requests.open(QDir::cleanPath(path));
  });
}

void ApplicationService::SendSelection() {
  if (callerIsUser()) later(requests.sendSelection);
}

void ApplicationService::ProcessClipboard() {
  if (callerIsUser()) later(requests.processClipboard);
}

void ApplicationService::OpenImage() {
  if (callerIsUser()) later(requests.openImage);
}

}  // namespace quorbel
