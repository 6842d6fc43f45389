#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace quorbel::testing {

// A desktop session of the tests' own for this process: a home in a
// temporary folder whose Evolution Data Server sources are a local calendar
// "Work" and a CalDAV calendar "Team" on a Radicale server at 127.0.0.1, and
// a private session bus on which the server's registry and calendar factory
// start on demand. The process's environment points there; everything the
// session started stops with it.
class EdsSession {
 public:
  // Nothing when a part could not start; the reason is on standard error.
  static std::unique_ptr<EdsSession> start();
  ~EdsSession();

  // The Team calendar's collection on the CalDAV server.
  QByteArray teamCollectionUrl() const;
  QString home() const { return folder.path(); }

 private:
  EdsSession() = default;
  bool startRadicale();
  bool startBus();
  void writeSources() const;
  QString at(const QString& relative) const { return folder.filePath(relative); }

  QTemporaryDir folder;
  int radicalePort = 0;
  std::vector<std::unique_ptr<QProcess>> processes;
};

// The body of an HTTP GET of the URL, empty when it fails.
QByteArray httpGet(const QByteArray& url);

}  // namespace quorbel::testing
