/*
 * Runs the built quorbel executable end to end inside a TestDesktop, a session with its own bus
 * and windows. It checks the effects: tray registration, windows by title, exit status, error
 * lines, and files delivered by drag and drop. Helpers poll rather than wait on signals:
 * nameGetsOwner asks the bus every 100 ms, and awaitedContentsOf waits for a file to stop being
 * empty. DropTest starts a tray-less desktop and the program in SetUp, so each drop test begins
 * with the drop window on screen and its geometry recorded.
 */
#include "QuorbelProcess.h"
#include "TestDesktop.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

namespace quorbel::testing {
namespace {

// Upper bound for each wait on a window, an output line or a bus name. A wait ends early once it
// is met.
constexpr int windowMilliseconds = 20'000;

constexpr char invitation[] =
    "From: Ana Lopes <ana@example.org>\r\n"
    "Subject: Quarterly planning\r\n"
    "Date: Mon, 9 Mar 2026 08:00:00 -0400\r\n"
    "\r\n"
    "Let's meet on Thursday, March 12 at 2pm in the Harbor Room.\r\n";

// The path is returned even if opening failed. The failure is recorded but not fatal, so the test
// carries on with an empty or missing file.
QString writeFile(const QTemporaryDir& folder, const QString& name, const QByteArray& contents) {
  QFile file(folder.filePath(name));
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(contents);
  return file.fileName();
}

QByteArray contentsOf(const QString& path) {
  QFile file(path);
  // A missing or unreadable file reads as empty.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether the name gets an owner on the desktop's bus within `milliseconds`.
bool nameGetsOwner(const TestDesktop& desktop, const QString& name, int milliseconds) {
  // Polls in 100 ms steps up to and including the limit, so 20000 ms allows 201 tries. Each
  // dbus-send may take up to 5 more seconds.
  for (int waited = 0; waited <= milliseconds; waited += 100) {
    QProcess ask;
    ask.setProcessEnvironment(desktop.environment());
    ask.start("dbus-send", {"--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                            "org.freedesktop.DBus.NameHasOwner", "string:" + name});
    // The reply is matched as text. A timeout, a failed call and a false answer all lead to
    // another try.
    if (ask.waitForFinished(5000) && ask.readAllStandardOutput().contains("boolean true")) return true;
    QThread::msleep(100);
  }
  return false;
}

// The target reads a drop's data after the source has seen the drop taken.
QByteArray awaitedContentsOf(const QString& path) {
  // Waits up to 100 × 100 ms, about 10 seconds, for a non-empty file. After that the file is read
  // as it stands.
  for (int attempt = 0; attempt < 100 && !QFileInfo(path).size(); ++attempt) QThread::msleep(100);
  return contentsOf(path);
}

TEST(ApplicationStartTest, WithoutADisplayItSaysWhatItNeedsInOneLine) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Removing every variable Qt could use to find a display or platform forces the no-display path.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
  const ProgramRun run = runQuorbel({}, {}, {}, environment);
  EXPECT_NE(run.status, 0);
  // The check needs exactly one line on stderr, not just a non-zero status.
  ASSERT_EQ(run.errors.size(), 1);
  EXPECT_TRUE(run.errors[0].contains("graphical session")) << run.errors[0].toStdString();
}

TEST(ApplicationTest, LivesInTheTrayAndServesItsSessionAlone) {
  const auto desktop = TestDesktop::start(TestDesktop::Tray::present);
  ASSERT_TRUE(desktop);
  desktop->launch(QUORBEL_EXECUTABLE);
  // The text after "registered " on the tray's line names the item. The click below is sent to it.
  const std::optional<QByteArray> item = TestDesktop::waitForLine(*desktop->tray(), "registered ", windowMilliseconds);
  ASSERT_TRUE(item) << "no tray icon";
  // The desktop's calendar server is started now, long before a review lists its calendars.
  EXPECT_TRUE(nameGetsOwner(*desktop, "org.gnome.evolution.dataserver.Sources5", windowMilliseconds));

  // The drop window waits for a click on the icon.
  EXPECT_FALSE(desktop->waitForWindow("Quorbel", 500));
  // The part before the first slash is used as the bus destination for Activate.
  const QString service = QString::fromLatin1(item->mid(qstrlen("registered ")));
  QProcess click;
  click.setProcessEnvironment(desktop->environment());
  click.start("dbus-send", {"--session", "--type=method_call", "--dest=" + service.section('/', 0, 0),
                            "/StatusNotifierItem", "org.kde.StatusNotifierItem.Activate", "int32:0", "int32:0"});
  ASSERT_TRUE(click.waitForFinished(windowMilliseconds));
  EXPECT_TRUE(desktop->waitForWindow("Quorbel", windowMilliseconds)) << "no drop window after a click";

  // A second run with no arguments in the same session finds the first instance and ends with
  // status 0.
  const ProgramRun second = runQuorbel({}, {}, {}, desktop->environment());
  EXPECT_EQ(second.status, 0);
  // The client's own line comes first; on a busy machine Qt may add warnings
  // of its own while the program ends.
  EXPECT_EQ(second.errors.value(0), "quorbel: Quorbel is already running in this session.")
      << second.errors.join(QChar(10)).toStdString();

  // A second quorbel hands its files over and returns; the first one answers
  // for them (here with the alert for a file that is no image).
  QTemporaryDir folder;
  const QString notes = writeFile(folder, "notes.png", "Lunch on Friday");
  // The file is named relative to the test's current folder, so the running instance must still
  // find it after the hand-over.
  const ProgramRun handOver = runQuorbel({QDir::current().relativeFilePath(notes)}, {}, {}, desktop->environment());
  EXPECT_EQ(handOver.status, 0) << handOver.errors.join('\n').toStdString();
  EXPECT_TRUE(desktop->waitForWindow("Could not open image", windowMilliseconds));

  // Text made only of spaces, tabs and newlines counts as no text: status 1 and the error line.
  const ProgramRun blank = runQuorbel({"--send-text"}, " \n\t\n", {}, desktop->environment());
  EXPECT_EQ(blank.status, 1);
  EXPECT_EQ(blank.errors.value(0), "quorbel: Quorbel could not read selected text from the Services pasteboard.")
      << blank.errors.join(QChar(10)).toStdString();

  // A file that does not exist ends the client with status 2.
  const ProgramRun missing = runQuorbel({folder.filePath("missing.eml")}, {}, {}, desktop->environment());
  EXPECT_EQ(missing.status, 2);
}

TEST(ApplicationTest, RequestsStartTheInstanceWhenNoneRuns) {
  const auto desktop = TestDesktop::start(TestDesktop::Tray::none);
  ASSERT_TRUE(desktop);
  const ProgramRun run = runQuorbel({"--process-clipboard"}, {}, {}, desktop->environment());
  EXPECT_EQ(run.status, 0) << run.errors.join('\n').toStdString();
  EXPECT_TRUE(desktop->waitForWindow("No clipboard image", windowMilliseconds));
  // Without a tray the drop window is the application's presence.
  EXPECT_TRUE(desktop->waitForWindow("Quorbel", windowMilliseconds));
  // The anchored pattern closes only the window with exactly this title.
  desktop->xdotool({"search", "--name", "^No clipboard image$", "windowclose"});
}

class DropTest : public ::testing::Test {
 protected:
  // An ASSERT failing in SetUp ends the test before its body runs.
  void SetUp() override {
    desktop = TestDesktop::start(TestDesktop::Tray::none);
    ASSERT_TRUE(desktop);
    desktop->launch(QUORBEL_EXECUTABLE);
    const std::optional<QRect> window = desktop->waitForWindow("Quorbel", windowMilliseconds);
    ASSERT_TRUE(window) << "no drop window";
    dropWindow = *window;
  }

  // Drags what the source offers onto the drop window's icon; answers whether
  // the drop was taken, and the drop window as it looked while the drag
  // rested over it.
  std::pair<bool, QImage> dropOnWindow(const QString& mode, const QString& path) {
    // The helper gets the mode, the file and its window position. It prints "ready" when it can be
    // dragged from, and later a line starting with "dropped".
    QProcess& source = desktop->launch(
        QUORBEL_TEST_DRAG_SOURCE, {mode, path, QString::number(sourceFrame.x()), QString::number(sourceFrame.y())});
    EXPECT_TRUE(TestDesktop::waitForLine(source, "ready", windowMilliseconds));
    QImage hovering;
    // The callback runs while the pointer rests over the icon, so the screenshot shows the drop
    // window mid-drag.
    desktop->drag(sourceFrame.center(), iconCentre(), [&] { hovering = desktop->screenshot().copy(frameSide()); });
    const std::optional<QByteArray> result = TestDesktop::waitForLine(source, "dropped", windowMilliseconds);
    EXPECT_TRUE(result) << "the drag did not end";
    // Only the exact line "dropped copy" counts as taken. Any other outcome, or a timeout, gives
    // false.
    return {result == QByteArray("dropped copy"), hovering};
  }

  // The icon is taken to be centred across the window and 72 pixels below its top.
  QPoint iconCentre() const { return {dropWindow.center().x(), dropWindow.top() + 72}; }
  // The left part of the drop window, with the icon's frame: the drag's own
  // picture follows the pointer on the right.
  QRect frameSide() const { return QRect(dropWindow.topLeft(), QSize(dropWindow.width() / 2 - 16, 140)); }
  QString dropFolder() const { return QDir(desktop->runtimeFolder()).filePath("QuorbelEmailDrops"); }

  std::unique_ptr<TestDesktop> desktop;
  QRect dropWindow;
  // Fixed geometry for the source window; every drag starts at its centre.
  const QRect sourceFrame{900, 500, 160, 160};
  QTemporaryDir files;
};

TEST_F(DropTest, PlainTextIsRefusedSilentlyWithoutHighlight) {
  const QImage before = desktop->screenshot().copy(frameSide());
  const auto [taken, hovering] = dropOnWindow("text", writeFile(files, "note.txt", "Lunch on Friday at noon"));
  EXPECT_FALSE(taken);
  // Comparing pixels shows that the window showed no highlight for a drag it refuses.
  EXPECT_EQ(hovering, before) << "the drop window changed under a drag it cannot take";
  EXPECT_FALSE(desktop->waitForWindow("Quorbel could not read that drop", 1000));
}

TEST_F(DropTest, MessagesHandedOverOrPromisedLandPrivatelyInTheDropFolder) {
  const QImage before = desktop->screenshot().copy(frameSide());
  const QString message = writeFile(files, "Quarterly planning.eml", invitation);

  const auto [handedOver, hovering] = dropOnWindow("message", message);
  EXPECT_TRUE(handedOver);
  EXPECT_NE(hovering, before) << "no highlight under a message";
  // A message handed over as data is written as message.eml.
  EXPECT_EQ(awaitedContentsOf(QDir(dropFolder()).filePath("message.eml")), QByteArray(invitation));

  const auto [promised, promisedHover] = dropOnWindow("directsave", message);
  EXPECT_TRUE(promised);
  // A promised drop keeps the sender's file name.
  const QString delivered = QDir(dropFolder()).filePath("Quarterly planning.eml");
  EXPECT_EQ(awaitedContentsOf(delivered), QByteArray(invitation));
  // 0x0077 covers the group and other bits of Qt's permission flags, so any one of them being set
  // fails the check.
  EXPECT_EQ(QFileInfo(delivered).permissions().toInt() & 0x0077, 0) << "the delivered message is readable by others";
  // The folder must give its owner full access and no one else any. Qt reports the Owner and the
  // User flags together for the current user's own folder.
  EXPECT_EQ(QFileInfo(dropFolder()).permissions(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                       QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                                       QFileDevice::WriteUser | QFileDevice::ExeUser);

  const auto [dragged, fileHover] = dropOnWindow("file", message);
  EXPECT_TRUE(dragged);
}

TEST_F(DropTest, EveryKindOfRequestOpensItsOwnReviewWindow) {
  // In this mode the helper puts the screenshot image on the clipboard instead of starting a drag.
  QProcess& clipboard = desktop->launch(QUORBEL_TEST_DRAG_SOURCE,
                                        {"clipboard", QUORBEL_SCREENSHOTS_DIR "/01-email-zoom-light.png", "0", "600"});
  ASSERT_TRUE(TestDesktop::waitForLine(clipboard, "ready", windowMilliseconds));
  EXPECT_EQ(runQuorbel({"--process-clipboard"}, {}, {}, desktop->environment()).status, 0);
  // The window count must grow by one per request, so no request reuses an open review window.
  EXPECT_EQ(desktop->waitForWindows("Review Event", 1, windowMilliseconds), 1) << "clipboard image";

  EXPECT_EQ(runQuorbel({"--send-text"}, "Team lunch on Friday at noon", {}, desktop->environment()).status, 0);
  EXPECT_EQ(desktop->waitForWindows("Review Event", 2, windowMilliseconds), 2) << "text handed over";

  const QString message = writeFile(files, "Quarterly planning.eml", invitation);
  EXPECT_TRUE(dropOnWindow("file", message).first);
  EXPECT_EQ(desktop->waitForWindows("Review Event", 3, windowMilliseconds), 3) << "dragged .eml file";
  EXPECT_TRUE(dropOnWindow("message", message).first);
  EXPECT_EQ(desktop->waitForWindows("Review Event", 4, windowMilliseconds), 4) << "message handed over";
}

}  // namespace
}  // namespace quorbel::testing
