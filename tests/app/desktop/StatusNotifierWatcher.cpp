// A tray for tests: the status notifier watcher that panels run, reduced to
// what an application needs to see a tray (a registered host) and what a test
// needs to see an icon arrive: each registered item is printed on standard
// output as "registered SERVICE".
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QObject>
#include <QStringList>

#include <cstdio>

class StatusNotifierWatcher : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
  Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered)
  Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ registeredItems)
  Q_PROPERTY(int ProtocolVersion READ protocolVersion)

 public:
  bool isHostRegistered() const { return true; }
  QStringList registeredItems() const { return items; }
  int protocolVersion() const { return 0; }

 public slots:
  void RegisterStatusNotifierItem(const QString& service) {
    // Items may name a path instead; the sender is then the service.
    const QString item = service.startsWith(QLatin1Char('/')) ? message().service() + service : service;
    items << item;
    std::printf("registered %s\n", qPrintable(item));
    std::fflush(stdout);
    emit StatusNotifierItemRegistered(item);
  }
  void RegisterStatusNotifierHost(const QString&) {}

 signals:
  void StatusNotifierItemRegistered(const QString& service);
  void StatusNotifierItemUnregistered(const QString& service);
  void StatusNotifierHostRegistered();

 private:
  QStringList items;
};

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  StatusNotifierWatcher watcher;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), &watcher, QDBusConnection::ExportAllContents) ||
      !bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher"))) {
    std::fputs("the status notifier watcher could not take its bus name\n", stderr);
    return 1;
  }
  std::puts("ready");
  std::fflush(stdout);
  return QCoreApplication::exec();
}

#include "StatusNotifierWatcher.moc"
