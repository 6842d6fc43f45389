#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

class QDBusMessage;

namespace quorbel {

// One entry of the portal's list of shortcuts to bind, (sa{sv}) on the bus.
struct PortalShortcut {
  QString id;
  QVariantMap properties;
};
QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcut& shortcut);
const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcut& shortcut);

// The desktop-wide hot key where no program may grab keys (Wayland): the
// desktop portal's global shortcuts. The portal lets the user confirm or change
// the key; each activation it reports calls back once.
class PortalHotkeyController : public QObject {
  Q_OBJECT

 public:
  explicit PortalHotkeyController(std::function<void()> onHotkey, QDBusConnection bus = QDBusConnection::sessionBus(),
                                  QObject* parent = nullptr);
  // Closes the portal session.
  ~PortalHotkeyController() override;

  // Asks the portal for the shortcut. Without a portal that offers global
  // shortcuts, one line on standard error says how to bind the key by hand;
  // the menu command remains.
  void registerHotkey();

 signals:
  void bound();
  void unavailable();

 private slots:
  void sessionCreated(uint response, const QVariantMap& results);
  void shortcutsBound(uint response, const QVariantMap& results);
  void activated(const QDBusObjectPath& session, const QString& shortcutId, qulonglong timestamp,
                 const QVariantMap& options);

 private:
  void createSession();
  // Calls a portal method whose answer comes later as a Response signal on a
  // request object named by the token; subscribes before calling so that the
  // answer cannot be missed.
  void request(const QString& method, const QString& token, QList<QVariant> arguments, const char* onResponse);
  void fail(const QString& reason);

  std::function<void()> onHotkey;
  QDBusConnection bus;
  QString sessionHandle;
};

}  // namespace quorbel

Q_DECLARE_METATYPE(quorbel::PortalShortcut)
