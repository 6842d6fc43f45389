/*
 * Builds a private X desktop for tests: a temporary home with XDG folders, an Xvfb server, a
 * session bus and optionally a tray program. Each is started through launch, so the destructor
 * ends them newest first. The shared environment drops the caller's display and bus and points at
 * these instead; it is given to every later program. Windows are found, measured and driven by
 * running xdotool on that display, and waitForLine is how each start step learns its program is
 * up.
 */
#include "TestDesktop.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QThread>

#include <cstdio>

namespace quorbel::testing {

namespace {

constexpr int startMilliseconds = 15'000;
constexpr int stepMilliseconds = 50;

}  // namespace

// Answers null when any step fails; the partly built desktop is then destroyed, which ends
// whatever it had started.
std::unique_ptr<TestDesktop> TestDesktop::start(Tray tray) {
  std::unique_ptr<TestDesktop> desktop(new TestDesktop);
  if (!desktop->home.isValid()) return nullptr;
  for (const char* folder : {"runtime", "data", "config", "cache"}) {
    QDir(desktop->home.path()).mkdir(QString::fromLatin1(folder));
  }
  // The runtime folder is restricted to its owner, and the bus socket is later placed in it.
  QFile::setPermissions(desktop->runtimeFolder(),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Removing these keeps programs off the caller's own display and bus; startServer and startBus
  // insert the new values.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS"}) {
    environment.remove(QString::fromLatin1(name));
  }
  environment.insert(QStringLiteral("HOME"), desktop->home.path());
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), desktop->runtimeFolder());
  environment.insert(QStringLiteral("XDG_DATA_HOME"), desktop->home.filePath(QStringLiteral("data")));
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), desktop->home.filePath(QStringLiteral("config")));
  environment.insert(QStringLiteral("XDG_CACHE_HOME"), desktop->home.filePath(QStringLiteral("cache")));
  desktop->programEnvironment = environment;

  // Order matters: the server and the bus add DISPLAY and DBUS_SESSION_BUS_ADDRESS to
  // programEnvironment, and the tray launched after them gets both.
  if (!desktop->startServer() || !desktop->startBus()) return nullptr;
  if (tray == Tray::present && !desktop->startTray()) return nullptr;
  return desktop;
}

TestDesktop::~TestDesktop() {
  // Newest first, so programs end before the server and bus they use; each gets three seconds
  // after terminate before it is killed.
  for (auto process = processes.rbegin(); process != processes.rend(); ++process) {
    (*process)->terminate();
    if (!(*process)->waitForFinished(3000)) {
      (*process)->kill();
      (*process)->waitForFinished(3000);
    }
  }
}

// The desktop owns each process until it is destroyed; the returned reference stays valid because
// only the unique_ptr moves into the vector.
QProcess& TestDesktop::launch(const QString& program, const QStringList& arguments) {
  auto process = std::make_unique<QProcess>();
  process->setProcessEnvironment(programEnvironment);
  process->start(program, arguments);
  processes.push_back(std::move(process));
  return *processes.back();
}

// Answers the first trimmed line that starts with prefix; an empty prefix accepts any line, and
// lines that do not match are consumed. Buffered lines are drained before the process's end is
// checked, so output left by a finished program is still searched.
std::optional<QByteArray> TestDesktop::waitForLine(QProcess& process, const QByteArray& prefix, int milliseconds) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < milliseconds) {
    while (process.canReadLine()) {
      const QByteArray line = process.readLine().trimmed();
      if (line.startsWith(prefix)) return line;
    }
    if (process.state() == QProcess::NotRunning) break;
    // Blocks for up to 50 ms for more output, so the loop polls rather than spins.
    process.waitForReadyRead(stepMilliseconds);
  }
  return std::nullopt;
}

bool TestDesktop::startServer() {
  // The server picks a free display and writes its number on the descriptor given.
  // Without -noreset it starts over whenever its last client leaves, and drops a
  // program connecting meanwhile: each xdotool call that polls for a window is a
  // client that leaves.
  QProcess& server =
      launch(QStringLiteral("Xvfb"),
             {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"), QStringLiteral("-screen"),
              QStringLiteral("0"), QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
  // The first line is the display number: 1 becomes DISPLAY :1, and an empty line counts as
  // failure.
  const std::optional<QByteArray> display = waitForLine(server, "", startMilliseconds);
  if (!display || display->isEmpty()) {
    std::fputs("Xvfb did not start\n", stderr);
    return false;
  }
  programEnvironment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":") + QString::fromLatin1(*display));
  return true;
}

bool TestDesktop::startBus() {
  QProcess& bus = launch(QStringLiteral("dbus-daemon"),
                         {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                          QStringLiteral("--address=unix:dir=") + runtimeFolder()});
  // The printed address begins unix: and becomes, as it stands, the session bus of every later
  // program.
  const std::optional<QByteArray> address = waitForLine(bus, "unix:", startMilliseconds);
  if (!address) {
    std::fputs("dbus-daemon did not start\n", stderr);
    return false;
  }
  programEnvironment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromLatin1(*address));
  return true;
}

bool TestDesktop::startTray() {
  // The tray counts as started only once it prints a line beginning ready.
  trayProcess = &launch(QStringLiteral(QUORBEL_TEST_TRAY));
  if (!waitForLine(*trayProcess, "ready", startMilliseconds)) {
    std::fputs("the test tray did not start\n", stderr);
    return false;
  }
  return true;
}

// Each call is a fresh xdotool process waited on for up to 15 s; it answers whatever was printed,
// which is empty if the call failed or timed out.
QByteArray TestDesktop::xdotool(const QStringList& arguments) const {
  QProcess process;
  process.setProcessEnvironment(programEnvironment);
  process.start(QStringLiteral("xdotool"), arguments);
  process.waitForFinished(startMilliseconds);
  return process.readAllStandardOutput();
}

std::optional<QRect> TestDesktop::waitForWindow(const QString& title, int milliseconds) const {
  QElapsedTimer timer;
  timer.start();
  // The escaped, anchored title matches only windows named exactly so, not windows whose names
  // merely contain it.
  const QString pattern = QStringLiteral("^%1$").arg(QRegularExpression::escape(title));
  while (timer.elapsed() < milliseconds) {
    const QByteArray windows =
        xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), pattern})
            .trimmed();
    if (!windows.isEmpty()) {
      // Only the first match is measured when several windows share the title.
      const QString window = QString::fromLatin1(windows.split('\n').constFirst());
      QRect frame;
      for (const QByteArray& line :
           xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window}).split('\n')) {
        // --shell prints KEY=value lines, and keys other than these four are ignored; X=417, for
        // example, moves the left edge to 417.
        const QList<QByteArray> pair = line.split('=');
        if (pair.size() != 2) continue;
        const int value = pair[1].toInt();
        if (pair[0] == "X") frame.moveLeft(value);
        if (pair[0] == "Y") frame.moveTop(value);
        if (pair[0] == "WIDTH") frame.setWidth(value);
        if (pair[0] == "HEIGHT") frame.setHeight(value);
      }
      return frame;
    }
    QThread::msleep(stepMilliseconds * 2);
  }
  return std::nullopt;
}

// Polls until at least count matching windows are shown or time runs out, and answers the last
// count seen, which may exceed count. The do loop searches once even with zero milliseconds, so a
// count of 0 and a wait of 0 give the number shown now.
int TestDesktop::waitForWindows(const QString& title, int count, int milliseconds) const {
  QElapsedTimer timer;
  timer.start();
  const QString pattern = QStringLiteral("^%1$").arg(QRegularExpression::escape(title));
  int found = 0;
  do {
    const QByteArray windows =
        xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), pattern})
            .trimmed();
    // xdotool prints one window id per line, and no output means no windows.
    found = windows.isEmpty() ? 0 : int(windows.split('\n').size());
    if (found >= count) break;
    QThread::msleep(stepMilliseconds * 2);
  } while (timer.elapsed() < milliseconds);
  return found;
}

void TestDesktop::drag(QPoint from, QPoint to, const std::function<void()>& overTarget) const {
  const auto move = [this](QPoint point) {
    xdotool({QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y())});
    QThread::msleep(stepMilliseconds);
  };
  move(from);
  xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
  constexpr int steps = 12;
  // Twelve steps along the line: from (0,0) to (120,60), step 3 lands at (30,15), since the offset
  // is multiplied before it is divided.
  for (int step = 1; step <= steps; ++step) move(from + (to - from) * step / steps);
  // A few small moves over the target: XDND targets answer position messages.
  for (int wiggle = 0; wiggle < 3; ++wiggle) move(to + QPoint(wiggle % 2, 0));
  // A pause over the target before overTarget runs and the button is released.
  QThread::msleep(300);
  if (overTarget) overTarget();
  xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
}

// Captures the root window as PNG on standard output; a failed capture gives an empty read and so
// a null image.
QImage TestDesktop::screenshot() const {
  QProcess process;
  process.setProcessEnvironment(programEnvironment);
  process.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
  process.waitForFinished(startMilliseconds);
  return QImage::fromData(process.readAllStandardOutput(), "PNG");
}

}  // namespace quorbel::testing
