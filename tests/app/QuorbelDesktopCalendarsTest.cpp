/*
 * Runs the calendar commands (calendars, add, conflicts) in a throwaway home folder against a
 * private dbus-daemon session bus, so the user's own calendars and bus stay out of reach. SetUp
 * builds the home with its XDG folders, two event texts and a base environment. Each test then
 * calls startBus before any quorbel call, because startBus adds the new bus's address to that
 * environment and quorbel inherits the environment as it stands when called. TearDown stops the
 * daemon.
 */
#include "QuorbelProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quorbel {
namespace {

// Shared by the add and conflicts calls: a fixed reference time and zone make the parsed times
// reproducible, and offline keeps link resolution off the network.
const QStringList inBerlinOnMarch1 = {u"--offline"_qs, u"--time-zone=Europe/Berlin"_qs,
                                      u"--now=2026-03-01T12:00:00Z"_qs};

// A session bus that starts nothing: Evolution Data Server's names go unanswered.
constexpr char busWithoutServices[] = R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// The calendar commands in a home of their own with a session bus of their
// own: the desktop's usual one, on which Evolution Data Server starts on
// demand, or one on which nothing answers for it.
class QuorbelDesktopCalendarsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    for (const char* folder : {"config", "data", "cache", "runtime"}) ASSERT_TRUE(QDir(home.path()).mkdir(folder));
    // The XDG base directory rules require the runtime folder to be accessible by its owner only,
    // so it is set to owner read, write and execute.
    ASSERT_TRUE(QFile::setPermissions(at(u"runtime"_qs), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"HOME"_qs, home.path());
    environment.insert(u"XDG_CONFIG_HOME"_qs, at(u"config"_qs));
    environment.insert(u"XDG_DATA_HOME"_qs, at(u"data"_qs));
    environment.insert(u"XDG_CACHE_HOME"_qs, at(u"cache"_qs));
    environment.insert(u"XDG_RUNTIME_DIR"_qs, at(u"runtime"_qs));
    // Settings stay in memory: no settings service to start and leave behind.
    environment.insert(u"GSETTINGS_BACKEND"_qs, u"memory"_qs);
    // The piano text has no end time, and the tea text starts half an hour after it, so the two
    // overlap once the piano lesson is saved.
    write(at(u"piano.txt"_qs), "Piano lesson\n\nMarch 10, 2026 at 2pm\n");
    write(at(u"tea.txt"_qs), "Tea with Ana\nMarch 10, 2026 at 2:30pm\n");
  }

  void TearDown() override {
    // If the bus was never started, terminate does nothing. A daemon that ignores the signal gets
    // three seconds before it is killed, and the second wait reaps it.
    bus.terminate();
    if (!bus.waitForFinished(3000)) bus.kill();
    bus.waitForFinished(3000);
  }

  // Resolves a path relative to the temporary home, for example "runtime" to <home>/runtime.
  QString at(const QString& relative) const { return QDir(home.path()).filePath(relative); }

  static void write(const QString& path, const QByteArray& bytes) {
    // Creates missing parent folders first, so nested paths such as
    // data/calendars/khal/displayname can be written in one call.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  void startBus(const QStringList& configuration) {
    bus.setProcessEnvironment(environment);
    // With --nofork the daemon stays this QProcess's child, so TearDown can stop it.
    // --print-address=1 makes it write its address to standard output, where it is read below.
    bus.start(u"dbus-daemon"_qs, configuration + QStringList{u"--nofork"_qs, u"--print-address=1"_qs});
    const QDeadlineTimer deadline(15'000);
    // Polls in 100 ms steps until the address line arrives, the daemon exits, or 15 seconds pass,
    // whichever comes first.
    while (!bus.canReadLine() && !deadline.hasExpired() && bus.state() != QProcess::NotRunning) {
      bus.waitForReadyRead(100);
    }
    ASSERT_TRUE(bus.canReadLine()) << "dbus-daemon did not start";
    // Only the environment handed to quorbel gets the address. The daemon itself was started
    // before the address was added.
    environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_qs, QString::fromUtf8(bus.readLine().trimmed()));
  }

  testing::ProgramRun quorbel(const QStringList& arguments) const {
    // Passes no standard input and uses the home as the working folder, so bare names such as
    // piano.txt resolve to the files SetUp wrote.
    return testing::runQuorbel(arguments, {}, home.path(), environment);
  }

  // Removed with its contents when the fixture is destroyed.
  QTemporaryDir home;
  // Built in SetUp and extended by startBus.
  QProcessEnvironment environment;
  // The dbus-daemon process, started by startBus and stopped in TearDown.
  QProcess bus;
};

TEST_F(QuorbelDesktopCalendarsTest, TheDesktopCalendarsComeFirstAndTakeTheDefault) {
  // A displayname file is enough for the folder under data/calendars to be listed as a calendar,
  // named by the file's first line.
  write(at(u"data/calendars/khal/displayname"_qs), "Khal\n");
  startBus({u"--session"_qs});

  const testing::ProgramRun listed = quorbel({u"calendars"_qs});
  EXPECT_EQ(listed.status, 0) << listed.errors.join(u'\n').toStdString();
  // Each line is ID, colour (a dash when none), and name, separated by tabs. The desktop calendars
  // come before the folder calendar, and the default one carries the " - default" suffix.
  EXPECT_EQ(listed.output,
            "eds:system-calendar\t#BECEDD\tPersonal (On This Computer) - default\n"
            "eds:birthdays\t#FED4D3\tBirthdays & Anniversaries (Contacts)\n"
            "khal\t-\tKhal\n");

  const testing::ProgramRun added = quorbel(QStringList{u"add"_qs} + inBerlinOnMarch1 + QStringList{u"piano.txt"_qs});
  EXPECT_EQ(added.status, 0) << added.errors.join(u'\n').toStdString();
  // Without --calendar the event goes to the default calendar. Each saved input gets one
  // tab-separated line: status, file, calendar ID and calendar name.
  EXPECT_EQ(added.output, "saved\tpiano.txt\teds:system-calendar\tPersonal (On This Computer) - default\n");
  const testing::ProgramRun toKhal =
      quorbel(QStringList{u"add"_qs, u"--calendar=khal"_qs} + inBerlinOnMarch1 + QStringList{u"piano.txt"_qs});
  EXPECT_EQ(toKhal.output, "saved\tpiano.txt\tkhal\tKhal\n");
  // Saving to the folder calendar writes exactly one .ics file into its folder.
  EXPECT_EQ(QDir(at(u"data/calendars/khal"_qs)).entryList({u"*.ics"_qs}).size(), 1);

  const testing::ProgramRun conflicts =
      quorbel(QStringList{u"conflicts"_qs} + inBerlinOnMarch1 + QStringList{u"tea.txt"_qs});
  // The piano lesson, saved with a one-hour length (14:00 to 15:00 in Berlin), conflicts with the
  // tea at 14:30. The line gives start, end, title and calendar name.
  EXPECT_EQ(conflicts.output, "2026-03-10T14:00:00+01:00\t2026-03-10T15:00:00+01:00\tPiano lesson\tPersonal\n");
}

TEST_F(QuorbelDesktopCalendarsTest, WhereNothingAnswersForTheDesktopStoreTheVdirStoreServesAlone) {
  write(at(u"bus.conf"_qs), busWithoutServices);
  startBus({u"--config-file"_qs, at(u"bus.conf"_qs)});
  const testing::ProgramRun listed = quorbel({u"calendars"_qs});
  EXPECT_EQ(listed.status, 0) << listed.errors.join(u'\n').toStdString();
  // No calendar folder was written here, yet a "personal" calendar is listed and takes the
  // default.
  EXPECT_EQ(listed.output, "personal\t-\tPersonal - default\n");
}

}  // namespace
}  // namespace quorbel
