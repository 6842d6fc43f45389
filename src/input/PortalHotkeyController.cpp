/*
 * Registers a desktop-wide shortcut through the freedesktop GlobalShortcuts portal and calls
 * onHotkey when it fires. The steps run asynchronously in a chain: registerHotkey probes the
 * interface's version, createSession opens a session, sessionCreated binds the one shortcut, and
 * shortcutsBound subscribes to Activated and emits bound. Each portal request answers on a Request
 * object of its own, so request subscribes to that path's Response before it sends the call. Any
 * failing step goes to fail, which prints a hint to bind the command by hand and emits
 * unavailable. The session handle kept by sessionCreated filters activations and is closed on
 * destruction.
 */
#include "input/PortalHotkeyController.h"

#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

#include <cstdio>

namespace quorbel {

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString shortcutsInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString shortcutId = QStringLiteral("send-selected-text");

// Where the portal answers a request: named after our connection and the token.
QString requestPath(const QDBusConnection& bus, const QString& token) {
  // The unique name, such as ":1.42", loses its leading colon and has its dots turned into
  // underscores, so the token "quorbel_session" is answered at .../request/1_42/quorbel_session.
  QString sender = bus.baseService().mid(1);
  sender.replace(QLatin1Char('.'), QLatin1Char('_'));
  return portalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
}

}  // namespace

// Marshals a shortcut as a D-Bus structure of its id followed by its properties; the extraction
// below must read the same fields in the same order.
QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcut& shortcut) {
  argument.beginStructure();
  argument << shortcut.id << shortcut.properties;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcut& shortcut) {
  argument.beginStructure();
  argument >> shortcut.id >> shortcut.properties;
  argument.endStructure();
  return argument;
}

PortalHotkeyController::PortalHotkeyController(std::function<void()> onHotkey, QDBusConnection bus, QObject* parent)
    : QObject(parent), onHotkey(std::move(onHotkey)), bus(std::move(bus)) {
  // Registered in the constructor so QtDBus can marshal the shortcut list that is later passed to
  // BindShortcuts.
  qDBusRegisterMetaType<PortalShortcut>();
  qDBusRegisterMetaType<QList<PortalShortcut>>();
}

PortalHotkeyController::~PortalHotkeyController() {
  // An empty handle means no session was ever created; otherwise the portal session is closed
  // without waiting for a reply, since the object is going away.
  if (sessionHandle.isEmpty()) return;
  bus.call(QDBusMessage::createMethodCall(portalService, sessionHandle,
                                          QStringLiteral("org.freedesktop.portal.Session"), QStringLiteral("Close")),
           QDBus::NoBlock);
}

void PortalHotkeyController::registerHotkey() {
  if (!bus.isConnected()) return fail(QStringLiteral("no session bus"));
  // Desktops without global shortcuts have no such interface, or no portal.
  QDBusMessage version = QDBusMessage::createMethodCall(
      portalService, portalPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
  // Properties.Get takes the interface name and then the property name; any reply without an error
  // means the portal offers global shortcuts.
  version << shortcutsInterface << QStringLiteral("version");
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(version), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
    // The watcher is parented to this object and is freed once it has delivered its reply.
    call->deleteLater();
    const QDBusPendingReply<QDBusVariant> reply = *call;
    if (reply.isError()) return fail(reply.error().message());
    createSession();
  });
}

void PortalHotkeyController::createSession() {
  // One fixed token names both the request and the session; sessionCreated rebuilds the request
  // path from the same string, so the two must match.
  const QString token = QStringLiteral("quorbel_session");
  request(QStringLiteral("CreateSession"), token,
          {QVariantMap{{QStringLiteral("handle_token"), token}, {QStringLiteral("session_handle_token"), token}}},
          SLOT(sessionCreated(uint, QVariantMap)));
}

void PortalHotkeyController::sessionCreated(uint response, const QVariantMap& results) {
  // Each request answers once, so the subscription made in request is dropped before the answer is
  // handled.
  bus.disconnect(portalService, requestPath(bus, QStringLiteral("quorbel_session")), requestInterface,
                 QStringLiteral("Response"), this, SLOT(sessionCreated(uint, QVariantMap)));
  // A nonzero response code means the session was not granted.
  if (response != 0) return fail(QStringLiteral("the session was refused"));
  // Older portals give the handle as a string, newer ones as an object path.
  const QVariant handle = results.value(QStringLiteral("session_handle"));
  sessionHandle = handle.canConvert<QDBusObjectPath>() ? handle.value<QDBusObjectPath>().path() : handle.toString();
  if (sessionHandle.isEmpty()) return fail(QStringLiteral("the portal gave no session"));

  // A single shortcut, identified by shortcutId, which activated later compares against; the key
  // combination is only offered as the preferred trigger.
  const QList<PortalShortcut> shortcuts{
      {shortcutId,
       {{QStringLiteral("description"), QStringLiteral("Send selected text to Quorbel")},
        {QStringLiteral("preferred_trigger"), QStringLiteral("CTRL+ALT+LOGO+c")}}}};
  const QString token = QStringLiteral("quorbel_bind");
  // The arguments are the session path, the shortcuts, an empty parent window identifier, and
  // options that carry this request's token.
  request(QStringLiteral("BindShortcuts"), token,
          {QVariant::fromValue(QDBusObjectPath(sessionHandle)), QVariant::fromValue(shortcuts), QString(),
           QVariantMap{{QStringLiteral("handle_token"), token}}},
          SLOT(shortcutsBound(uint, QVariantMap)));
}

void PortalHotkeyController::shortcutsBound(uint response, const QVariantMap&) {
  bus.disconnect(portalService, requestPath(bus, QStringLiteral("quorbel_bind")), requestInterface,
                 QStringLiteral("Response"), this, SLOT(shortcutsBound(uint, QVariantMap)));
  if (response != 0) return fail(QStringLiteral("the shortcut was refused"));
  // Activated is subscribed only after binding succeeds; it arrives on the shared portal path, so
  // activated must filter by session and id.
  bus.connect(portalService, portalPath, shortcutsInterface, QStringLiteral("Activated"), this,
              SLOT(activated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
  emit bound();
}

void PortalHotkeyController::activated(const QDBusObjectPath& session, const QString& id, qulonglong,
                                       const QVariantMap&) {
  // Ignores activations that belong to another session or to another shortcut id.
  if (session.path() != sessionHandle || id != shortcutId) return;
  onHotkey();
}

void PortalHotkeyController::request(const QString& method, const QString& token, QList<QVariant> arguments,
                                     const char* onResponse) {
  // Subscribing before the call is sent means a Response that arrives quickly cannot be missed.
  bus.connect(portalService, requestPath(bus, token), requestInterface, QStringLiteral("Response"), this, onResponse);
  QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, shortcutsInterface, method);
  call.setArguments(arguments);
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* pending) {
    pending->deleteLater();
    // Errors of the call itself fail here; a refusal arrives instead as a nonzero Response.
    if (pending->isError()) fail(pending->error().message());
  });
}

void PortalHotkeyController::fail(const QString& reason) {
  // Reports on stderr instead of stopping the program, and tells the user how to bind the
  // command-line option by hand.
  std::fprintf(stderr,
               "Quorbel could not register Control-Alt-Super-C through the desktop portal (%s); bind `quorbel "
               "--send-selection` in the desktop's shortcut settings\n",
               qPrintable(reason));
  emit unavailable();
}

}  // namespace quorbel
