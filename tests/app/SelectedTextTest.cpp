// The hot key end to end: a program on the test's desktop holds a selection,
// xdotool presses Control-Alt-Super-C, and Quorbel opens a review window of
// that text, read back from the window over the accessibility bus.
#include <atspi/atspi.h>

#include "TestDesktop.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QThread>

#include <deque>
#include <functional>
#include <memory>

namespace quorbel::testing {
namespace {

constexpr int windowMilliseconds = 20'000;
constexpr char hotkey[] = "ctrl+alt+super+c";
constexpr char staleSelection[] = "Stale selection from an hour ago";

struct ObjectRelease {
  void operator()(void* object) const { g_object_unref(object); }
};
using Accessible = std::unique_ptr<AtspiAccessible, ObjectRelease>;

QString ownedText(gchar* text) {
  const QString converted = text ? QString::fromUtf8(text) : QString();
  g_free(text);
  return converted;
}

// Every accessible below `root`, breadth first, to a fixed number.
void visit(AtspiAccessible* root, const std::function<void(AtspiAccessible*)>& each) {
  std::deque<Accessible> queue;
  queue.emplace_back(static_cast<AtspiAccessible*>(g_object_ref(root)));
  for (int visited = 0; visited < 2000 && !queue.empty(); ++visited) {
    const Accessible element = std::move(queue.front());
    queue.pop_front();
    each(element.get());
    const int count = atspi_accessible_get_child_count(element.get(), nullptr);
    for (int index = 0; index < count; ++index) {
      if (Accessible child{atspi_accessible_get_child_at_index(element.get(), index, nullptr)}) {
        queue.push_back(std::move(child));
      }
    }
  }
}

// The titles of Quorbel's review windows, as a screen reader reads them.
QStringList reviewTitles() {
  QStringList titles;
  const Accessible desktop(atspi_get_desktop(0));
  const int count = atspi_accessible_get_child_count(desktop.get(), nullptr);
  for (int index = 0; index < count; ++index) {
    const Accessible application(atspi_accessible_get_child_at_index(desktop.get(), index, nullptr));
    if (!application || ownedText(atspi_accessible_get_name(application.get(), nullptr)) != "quorbel") continue;
    visit(application.get(), [&](AtspiAccessible* element) {
      if (ownedText(atspi_accessible_get_name(element, nullptr)) != "titleField") return;
      if (AtspiText* field = atspi_accessible_get_text_iface(element)) {
        titles << ownedText(atspi_text_get_text(field, 0, -1, nullptr));
        g_object_unref(field);
      }
    });
  }
  return titles;
}

// One desktop and one Quorbel for the suite: the accessibility connection of
// this process is made once.
class SelectedTextTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    desktop = TestDesktop::start(TestDesktop::Tray::none).release();
    ASSERT_TRUE(desktop);
    const QProcessEnvironment environment = desktop->environment();
    for (const char* name : {"DISPLAY", "DBUS_SESSION_BUS_ADDRESS"}) {
      qputenv(name, environment.value(QString::fromLatin1(name)).toUtf8());
    }
    QProcessEnvironment readable = environment;
    readable.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    quorbel = new QProcess;
    quorbel->setProcessEnvironment(readable);
    quorbel->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    quorbel->start(QUORBEL_EXECUTABLE);
    ASSERT_TRUE(desktop->waitForWindow("Quorbel", windowMilliseconds)) << "no drop window";
    ASSERT_GE(atspi_init(), 0);
  }

  static void TearDownTestSuite() {
    delete quorbel;
    quorbel = nullptr;
    delete desktop;
    desktop = nullptr;
  }

  void SetUp() override {
    ASSERT_TRUE(desktop && quorbel);
    reviewsBefore = desktop->waitForWindows("Review Event", 0, 0);
  }

  // The test's programs end with it, so that the next test meets none of
  // their windows or selections.
  void TearDown() override {
    for (auto program = programs.rbegin(); program != programs.rend(); ++program) {
      (*program)->terminate();
      if (!(*program)->waitForFinished(3000)) (*program)->kill();
      (*program)->waitForFinished(3000);
    }
  }

  QProcess& start(const QString& program, const QStringList& arguments) {
    programs.push_back(std::make_unique<QProcess>());
    programs.back()->setProcessEnvironment(desktop->environment());
    programs.back()->start(program, arguments);
    return *programs.back();
  }

  // Starts a program of the test's own and waits until it is shown.
  QProcess& launch(const QString& program, const QStringList& arguments) {
    QProcess& process = start(program, arguments);
    EXPECT_TRUE(TestDesktop::waitForLine(process, "ready", windowMilliseconds)) << program.toStdString();
    return process;
  }

  void focus(const QString& title) {
    desktop->xdotool({"search", "--sync", "--name", "^" + title + "$", "windowfocus", "--sync"});
  }

  // A selection left in a program that is not in front, which the hot key
  // must not take; it also takes PRIMARY from the program in front.
  void leaveStaleSelection() {
    QProcess& xclip = start("xclip", {"-quiet", "-selection", "primary"});
    xclip.write(staleSelection);
    xclip.waitForBytesWritten(windowMilliseconds);
    xclip.closeWriteChannel();
    for (int attempt = 0; attempt < 50 && primary() != staleSelection; ++attempt) QThread::msleep(100);
    ASSERT_EQ(primary(), staleSelection);
  }

  static QByteArray primary() {
    QProcess xclip;
    xclip.setProcessEnvironment(desktop->environment());
    xclip.start("xclip", {"-selection", "primary", "-o"});
    xclip.waitForFinished(windowMilliseconds);
    return xclip.readAllStandardOutput();
  }

  // Waits for the next review windows and answers the titles of all review
  // windows, the new ones among them.
  QString reviewTitlesAfterNext(int windows = 1) {
    const int expected = reviewsBefore + windows;
    if (desktop->waitForWindows("Review Event", expected, windowMilliseconds) != expected) return {};
    QStringList titles;
    for (int attempt = 0; attempt < 40 && titles.size() < expected; ++attempt) {
      QThread::msleep(250);
      titles = reviewTitles();
    }
    return titles.size() == expected ? titles.join('|') : QString();
  }

  static TestDesktop* desktop;
  static QProcess* quorbel;
  int reviewsBefore = 0;
  std::vector<std::unique_ptr<QProcess>> programs;
};

TestDesktop* SelectedTextTest::desktop = nullptr;
QProcess* SelectedTextTest::quorbel = nullptr;

TEST_F(SelectedTextTest, AnAccessibleProgramsSelectionIsReadOverTheAccessibilityBus) {
  QProcess& gtk = launch("/usr/bin/python3", {QUORBEL_TEST_DESKTOP_DIR "/gtk-selection-window.py",
                                              "Quarterly planning on March 12 at 2pm"});
  leaveStaleSelection();
  focus("GTK selection");
  desktop->xdotool({"key", hotkey});
  const QString titles = reviewTitlesAfterNext();
  EXPECT_TRUE(titles.contains("Quarterly planning")) << titles.toStdString();
  gtk.waitForReadyRead(500);
  EXPECT_FALSE(gtk.readAllStandardOutput().contains("copied")) << "the text was copied, not read";
}

TEST_F(SelectedTextTest, ATerminalsSelectionIsTakenFromPrimary) {
  start("xterm", {"-title", "Terminal", "-geometry", "80x5+0+0", "-e", "/bin/sh", "-c",
                  "echo 'Budget review on March 13 at 10am'; exec sleep 600"});
  ASSERT_TRUE(desktop->waitForWindow("Terminal", windowMilliseconds));
  QThread::msleep(500);
  desktop->xdotool({"mousemove", "--sync", "30", "8", "click", "--repeat", "3", "--delay", "50", "1"});
  focus("Terminal");
  desktop->xdotool({"key", hotkey});
  const QString titles = reviewTitlesAfterNext();
  EXPECT_TRUE(titles.contains("Budget review")) << titles.toStdString();
}

TEST_F(SelectedTextTest, WithoutAccessibilityTheSelectionIsCopiedAndTheClipboardPutBack) {
  launch(QUORBEL_TEST_SELECTION_WINDOW, {"clipboard", "Caption of a chart", QUORBEL_TEST_DATA_DIR "/chart.png"});
  const auto clipboard = [](const QString& target) {
    QProcess xclip;
    xclip.setProcessEnvironment(desktop->environment());
    xclip.start("xclip", {"-selection", "clipboard", "-o", "-t", target});
    xclip.waitForFinished(windowMilliseconds);
    return xclip.readAllStandardOutput();
  };
  const QByteArray image = clipboard("image/png");
  ASSERT_FALSE(image.isEmpty());

  launch(QUORBEL_TEST_SELECTION_WINDOW, {"edit", "Design sync on March 16 at 4pm"});
  leaveStaleSelection();
  focus("Selection window");
  // Two presses while the modifiers stay down: the first capture waits for
  // their release to copy, and the second waits for the first, so neither
  // takes the other's copy for the user's clipboard.
  desktop->xdotool({"keydown", "ctrl+alt+super", "key", "c", "key", "c", "sleep", "0.3", "keyup", "ctrl+alt+super"});
  const QString titles = reviewTitlesAfterNext(2);
  EXPECT_EQ(titles.count("Design sync"), 2) << titles.toStdString();
  EXPECT_EQ(clipboard("UTF8_STRING").toStdString(), "Caption of a chart");
  EXPECT_TRUE(clipboard("image/png") == image) << "the clipboard's image was not put back";
}

TEST_F(SelectedTextTest, NothingOrBlankSelectedEndsInTheAlert) {
  constexpr char alert[] = "Could not send selected text";
  for (const char* selection : {"", "     "}) {
    SCOPED_TRACE(selection);
    QProcess& editor = launch(QUORBEL_TEST_SELECTION_WINDOW, {"edit", selection});
    leaveStaleSelection();
    focus("Selection window");
    desktop->xdotool({"key", hotkey});
    EXPECT_TRUE(desktop->waitForWindow(alert, windowMilliseconds));
    focus(alert);
    desktop->xdotool({"key", "Return"});
    for (int attempt = 0; attempt < 50 && desktop->waitForWindows(alert, 1, 0) > 0; ++attempt) QThread::msleep(100);
    EXPECT_EQ(desktop->waitForWindows(alert, 1, 0), 0) << "the alert did not close";
    editor.terminate();
    editor.waitForFinished(3000);
  }
  EXPECT_EQ(desktop->waitForWindows("Review Event", reviewsBefore + 1, 1000), reviewsBefore);
}

TEST_F(SelectedTextTest, AHeldKeyIsOnePress) {
  launch("/usr/bin/python3", {QUORBEL_TEST_DESKTOP_DIR "/gtk-selection-window.py", "Standup on March 17 at 9am"});
  focus("GTK selection");
  desktop->xdotool({"keydown", hotkey, "sleep", "1.5", "keyup", hotkey});
  const QString titles = reviewTitlesAfterNext();
  EXPECT_TRUE(titles.contains("Standup")) << titles.toStdString();
  EXPECT_EQ(desktop->waitForWindows("Review Event", reviewsBefore + 2, 2000), reviewsBefore + 1);
}

TEST_F(SelectedTextTest, AKeyTakenByAnotherProgramIsSaidOnStandardErrorAndTheRestWorks) {
  // A second Quorbel, on a session bus of its own, finds the key taken by the first.
  QProcess& bus = start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
  const std::optional<QByteArray> address = TestDesktop::waitForLine(bus, "unix:", windowMilliseconds);
  ASSERT_TRUE(address);
  programs.push_back(std::make_unique<QProcess>());
  QProcess& second = *programs.back();
  QProcessEnvironment environment = desktop->environment();
  environment.insert("DBUS_SESSION_BUS_ADDRESS", QString::fromLatin1(*address));
  second.setProcessEnvironment(environment);
  second.setReadChannel(QProcess::StandardError);
  second.start(QUORBEL_EXECUTABLE);
  EXPECT_EQ(TestDesktop::waitForLine(second, "Quorbel could not", windowMilliseconds),
            QByteArray("Quorbel could not register Control-Alt-Super-C: 10"));
  // The rest of it works: its drop window stands beside the first one's.
  EXPECT_EQ(desktop->waitForWindows("Quorbel", 2, windowMilliseconds), 2);
  EXPECT_EQ(second.state(), QProcess::Running);
}

}  // namespace
}  // namespace quorbel::testing
