#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

namespace quorbel::testing {

// A desktop of the test's own: an X server (Xvfb), a private session bus and,
// when asked for, a tray. Its programs get a home of their own (runtime, data
// and configuration folders). Everything it started is stopped with it.
class TestDesktop {
 public:
  enum class Tray { none, present };

  // Nothing when a part could not start; the reason is on standard error.
  static std::unique_ptr<TestDesktop> start(Tray tray);
  ~TestDesktop();

  QProcessEnvironment environment() const { return programEnvironment; }
  QString runtimeFolder() const { return home.filePath(QStringLiteral("runtime")); }
  // The tray's program, which prints "registered SERVICE" for each icon shown.
  QProcess* tray() const { return trayProcess; }

  // Starts a program on this desktop; it is stopped with the desktop.
  QProcess& launch(const QString& program, const QStringList& arguments = {});
  // Waits, at most `milliseconds`, until the program prints a line that
  // starts with `prefix`; answers that line.
  static std::optional<QByteArray> waitForLine(QProcess& process, const QByteArray& prefix, int milliseconds);

  // Runs xdotool with the arguments and answers its standard output.
  QByteArray xdotool(const QStringList& arguments) const;
  // The frame of the first mapped window whose title is exactly `title`, once one
  // shows up within `milliseconds`.
  std::optional<QRect> waitForWindow(const QString& title, int milliseconds) const;
  // How many mapped windows have exactly this title, once at least `count`
  // show up within `milliseconds` (or the number there is then).
  int waitForWindows(const QString& title, int count, int milliseconds) const;
  // Drags with the first button from one point to another in small paced steps,
  // as a hand does, so that both ends see the motion; `overTarget` runs while
  // the drag rests over the target, before the button is released.
  void drag(QPoint from, QPoint to, const std::function<void()>& overTarget = {}) const;
  // The screen as an image.
  QImage screenshot() const;

 private:
  TestDesktop() = default;
  bool startServer();
  bool startBus();
  bool startTray();

  QTemporaryDir home;
  QProcessEnvironment programEnvironment;
  std::vector<std::unique_ptr<QProcess>> processes;  // stopped in reverse order
  QProcess* trayProcess = nullptr;
};

}  // namespace quorbel::testing
