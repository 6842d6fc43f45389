#include "input/PortalHotkeyController.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <optional>

namespace quorbel {
namespace {

// Bound on the wait for the daemon's address and on each awaited signal.
constexpr int waitMilliseconds = 5000;

// A bus of the test's own, without the desktop's activatable services, so
// that no real portal can start on it.
class PrivateBus {
 public:
  // Any failure here leaves address empty, which each test asserts against first.
  PrivateBus() {
    const QString config = folder.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(QStringLiteral("<busconfig><type>session</type><listen>unix:dir=%1</listen><auth>EXTERNAL</auth>"
                              "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/><allow "
                              "eavesdrop=\"true\"/><allow own=\"*\"/>"
                              "</policy></busconfig>")
                   .arg(folder.path())
                   .toUtf8());
    file.close();
    // --print-address=1 writes the address to standard output, read below as the first line;
    // --nofork keeps the daemon as this QProcess's own child, so kill() reaches it.
    daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                                                 QStringLiteral("--config-file=") + config});
    QElapsedTimer timer;
    timer.start();
    while (!daemon.canReadLine() && timer.elapsed() < waitMilliseconds) daemon.waitForReadyRead(100);
    if (daemon.canReadLine()) address = QString::fromUtf8(daemon.readLine().trimmed());
  }
  // The daemon is stopped in the destructor body, before the members, the temporary folder among
  // them, are destroyed.
  ~PrivateBus() {
    daemon.kill();
    daemon.waitForFinished();
  }

  // A new connection to the bus under a name of its own in this process.
  QDBusConnection connect(const QString& name) const { return QDBusConnection::connectToBus(address, name); }

  QString address;

 private:
  QTemporaryDir folder;
  QProcess daemon;
};

// The portal's global shortcuts as the desktop offers them: answers through
// request objects and reports activations.
class PortalStandIn : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.GlobalShortcuts")
  Q_PROPERTY(uint version READ version)

 public:
  // Registers the shortcut type and its list with Qt D-Bus so that BindShortcuts can take an array
  // of them.
  PortalStandIn(QDBusConnection bus, uint sessionResponse, uint bindResponse)
      : bus(std::move(bus)), sessionResponse(sessionResponse), bindResponse(bindResponse) {
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<QList<PortalShortcut>>();
  }
  uint version() const { return 1; }

  // Sends timestamp 0 and no options; the session and id are what the controller has to check.
  void activate(const QString& session, const QString& id) { emit Activated(QDBusObjectPath(session), id, 0, {}); }

  QVariantMap sessionOptions;
  QList<PortalShortcut> boundShortcuts;
  // Returned as session_handle from CreateSession, and the only session whose bound shortcuts are
  // recorded.
  const QString sessionPath = QStringLiteral("/org/freedesktop/portal/desktop/session/test/quorbel");

 public slots:
  Q_SCRIPTABLE QDBusObjectPath CreateSession(const QVariantMap& options, const QDBusMessage& message) {
    sessionOptions = options;
    // A sessionResponse of 0 lets the step succeed; the SessionRefused case passes 1.
    return answer(message, options, sessionResponse, {{QStringLiteral("session_handle"), sessionPath}});
  }
  Q_SCRIPTABLE QDBusObjectPath BindShortcuts(const QDBusObjectPath& session,
                                             const QList<quorbel::PortalShortcut>& shortcuts, const QString&,
                                             const QVariantMap& options, const QDBusMessage& message) {
    if (session.path() == sessionPath) boundShortcuts = shortcuts;
    return answer(message, options, bindResponse, {});
  }

 signals:
  Q_SCRIPTABLE void Activated(const QDBusObjectPath& session, const QString& shortcutId, qulonglong timestamp,
                              const QVariantMap& options);

 private:
  // The handle is returned at once; the answer follows on it as a signal.
  QDBusObjectPath answer(const QDBusMessage& message, const QVariantMap& options, uint response,
                         const QVariantMap& results) {
    // Builds the request path from the caller's unique name without its leading colon and with
    // dots as underscores, then the caller's handle_token: ":1.42" with token "t" gives
    // ".../request/1_42/t".
    QString sender = message.service().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/") + sender + QLatin1Char('/') +
                         options.value(QStringLiteral("handle_token")).toString();
    // Sent from the event loop after the method returns, so the caller holds the handle and can be
    // listening on it before Response arrives.
    QTimer::singleShot(0, this, [this, path, response, results] {
      QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.portal.Request"),
                                                       QStringLiteral("Response"));
      signal << response << results;
      bus.send(signal);
    });
    return QDBusObjectPath(path);
  }

  QDBusConnection bus;
  uint sessionResponse;
  uint bindResponse;
};

class PortalHotkeyControllerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // QCoreApplication keeps references to argc and argv, so both are static and outlive this
    // function.
    static int argc = 1;
    static char name[] = "quorbel_input_tests";
    static char* argv[] = {name, nullptr};
    // Created once for the process and never deleted; later suites reuse it.
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
  }

  // Offers the stand-in on the bus under the portal's name.
  std::unique_ptr<PortalStandIn> startPortal(uint sessionResponse, uint bindResponse) {
    // The connections named "portal" and "application" are dropped in TearDown, so each test
    // connects anew to its own daemon.
    QDBusConnection portalBus = bus.connect(QStringLiteral("portal"));
    auto portal = std::make_unique<PortalStandIn>(portalBus, sessionResponse, bindResponse);
    // ExportScriptableContents exposes only the Q_SCRIPTABLE slots and signal; ExportAllProperties
    // adds version.
    portalBus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), portal.get(),
                             QDBusConnection::ExportScriptableContents | QDBusConnection::ExportAllProperties);
    portalBus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    return portal;
  }

  void TearDown() override {
    QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
    QDBusConnection::disconnectFromBus(QStringLiteral("application"));
  }

  PrivateBus bus;
};

TEST_F(PortalHotkeyControllerTest, BindsTheShortcutAndCapturesOncePerActivation) {
  ASSERT_FALSE(bus.address.isEmpty());
  const auto portal = startPortal(0, 0);
  int captures = 0;
  PortalHotkeyController controller([&] { ++captures; }, bus.connect(QStringLiteral("application")));
  QSignalSpy bound(&controller, &PortalHotkeyController::bound);
  controller.registerHotkey();
  // bound is expected only after both the session and the bind step answered 0.
  ASSERT_TRUE(bound.wait(waitMilliseconds));

  // Both tokens must be sent, one naming the request and one the session handle.
  EXPECT_FALSE(portal->sessionOptions.value(QStringLiteral("handle_token")).toString().isEmpty());
  EXPECT_FALSE(portal->sessionOptions.value(QStringLiteral("session_handle_token")).toString().isEmpty());
  ASSERT_EQ(portal->boundShortcuts.size(), 1);
  const PortalShortcut shortcut = portal->boundShortcuts.constFirst();
  EXPECT_EQ(shortcut.properties.value(QStringLiteral("preferred_trigger")).toString(), "CTRL+ALT+LOGO+c");
  EXPECT_FALSE(shortcut.properties.value(QStringLiteral("description")).toString().isEmpty());

  // Another session's or another shortcut's activations are not ours.
  portal->activate(QStringLiteral("/org/freedesktop/portal/desktop/session/other/x"), shortcut.id);
  portal->activate(portal->sessionPath, QStringLiteral("another-shortcut"));
  for (int press = 0; press < 3; ++press) portal->activate(portal->sessionPath, shortcut.id);
  QElapsedTimer timer;
  timer.start();
  while (captures < 3 && timer.elapsed() < waitMilliseconds)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  // Anything the bus still carries would arrive within this.
  QSignalSpy(&controller, &PortalHotkeyController::unavailable).wait(200);
  EXPECT_EQ(captures, 3);
}

struct Fallback {
  const char* name;
  bool portalRuns;
  uint sessionResponse;
  uint bindResponse;
};

// Reuses the bus and portal setup, with each Fallback choosing whether the portal runs and what
// its two steps answer.
class PortalHotkeyFallbackTest : public PortalHotkeyControllerTest, public ::testing::WithParamInterface<Fallback> {};

TEST_P(PortalHotkeyFallbackTest, ReportsThePortalUnavailable) {
  ASSERT_FALSE(bus.address.isEmpty());
  const Fallback fallback = GetParam();
  std::unique_ptr<PortalStandIn> portal;
  if (fallback.portalRuns) portal = startPortal(fallback.sessionResponse, fallback.bindResponse);
  int captures = 0;
  PortalHotkeyController controller([&] { ++captures; }, bus.connect(QStringLiteral("application")));
  QSignalSpy bound(&controller, &PortalHotkeyController::bound);
  QSignalSpy unavailable(&controller, &PortalHotkeyController::unavailable);
  controller.registerHotkey();
  // unavailable may already have been emitted inside registerHotkey, so the spy is checked before
  // waiting.
  EXPECT_TRUE(!unavailable.isEmpty() || unavailable.wait(waitMilliseconds));
  EXPECT_EQ(bound.size(), 0);
  if (portal) {
    // Even an activation on the session must not capture after a failed setup; the short wait
    // gives it time to arrive.
    portal->activate(portal->sessionPath, QStringLiteral("send-selected-text"));
    unavailable.wait(200);
  }
  EXPECT_EQ(captures, 0);
}

// The empty prefix and the name generator give test names such as
// ReportsThePortalUnavailable/NoPortal.
INSTANTIATE_TEST_SUITE_P(, PortalHotkeyFallbackTest,
                         ::testing::Values(Fallback{"NoPortal", false, 0, 0}, Fallback{"SessionRefused", true, 1, 0},
                                           Fallback{"ShortcutDismissed", true, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorbel

#include "PortalHotkeyControllerTest.moc"
