#pragma once

#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace quorbel {

// What the bus methods hand on; each is called later, on the GUI thread, so a
// caller never waits for an alert or a dialog.
struct ApplicationRequests {
  std::function<void(const QString& text)> sendText;
  std::function<void(const QString& path)> open;
  std::function<void()> sendSelection;
  std::function<void()> processClipboard;
  std::function<void()> openImage;
};

// The application's door on the session bus (interface org.quorbel.Quorbel1):
// other programs, the desktop's shortcuts and `quorbel --send-text` reach the
// running instance through it. Calls from another user are refused.
class ApplicationService : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.quorbel.Quorbel1")

 public:
  explicit ApplicationService(ApplicationRequests requests, QObject* parent = nullptr);

  // Exports the object and takes the bus name; false when the session has no
  // bus or another instance owns the name.
  bool registerOnSessionBus();

 public slots:
  // Text selected in another program; blank text is refused with an error.
  void SendText(const QString& text);
  // Files to process, each an absolute path.
  void Open(const QStringList& paths);
  void SendSelection();
  void ProcessClipboard();
  void OpenImage();

 private:
  bool callerIsUser();
  void later(std::function<void()> work);

  ApplicationRequests requests;
};

}  // namespace quorbel
