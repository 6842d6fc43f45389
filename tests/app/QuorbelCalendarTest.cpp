/*
 * Runs quorbel's calendars, add, conflicts and extract commands as separate processes in a
 * KhalHome. Each test checks exit status, tab-separated output, one-line errors, and what is left
 * in the vdir calendar store. Every run goes through quorbel(), which points the XDG folders at
 * the test home and puts a recording xdg-open first on the PATH, so the .ics fallback can be seen
 * without opening anything. inBerlinOnMarch1 fixes the zone and the current time so dates resolve
 * the same everywhere. breakTheStore puts a file where the data folder belongs, which forces both
 * the fallback and the permission error.
 */
#include "CalendarTestSupport.h"
#include "KhalHome.h"
#include "QuorbelProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

namespace quorbel {
namespace {

using testing::march10At1400Berlin;

// With the current time fixed at noon UTC on 1 March 2026, "March 10, 2026 at 2pm" resolves to
// 14:00 Berlin time, 13:00 UTC, as the ICS test below shows.
const QStringList inBerlinOnMarch1 = {u"--offline"_qs, u"--time-zone=Europe/Berlin"_qs,
                                      u"--now=2026-03-01T12:00:00Z"_qs};
// The first line becomes the title. The whole text, title included, becomes the description.
constexpr char pianoLesson[] = "Piano lesson\n\nMarch 10, 2026 at 2pm; bring music, please\n";

// The commands run in a home of their own: the calendar store under its XDG
// data folder (which khal reads too), the .ics fallback in its runtime folder,
// and an xdg-open first on the PATH that only notes what it was asked to open.
class QuorbelCalendarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(QDir().mkpath(runtime()));
    ASSERT_TRUE(QDir().mkpath(at(u"bin"_qs)));
    // The stub appends its first argument and a newline to "opened", so each open adds one line,
    // and it runs nothing else.
    write(at(u"bin/xdg-open"_qs), "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"" + at(u"opened"_qs).toUtf8() + "\"\n");
    // Read and execute for the owner only. Without the execute bit the shell would not run the
    // stub from PATH.
    ASSERT_TRUE(QFile::setPermissions(at(u"bin/xdg-open"_qs), QFile::ReadOwner | QFile::ExeOwner));
    write(at(u"piano.txt"_qs), pianoLesson);
    write(at(u"undated.txt"_qs), "Bring snacks for the team\n");
    // The data folder itself is left absent; the refusal tests check that it stays that way.
    home.configure(personalCalendar());
  }

  QString at(const QString& relative) const { return QDir(home.path()).filePath(relative); }
  QString runtime() const { return at(u"runtime"_qs); }
  QString calendarRoot() const { return QDir(home.dataHome()).filePath(u"calendars"_qs); }
  QString personalCalendar() const { return QDir(calendarRoot()).filePath(u"personal"_qs); }

  // A failed ASSERT here ends only this helper. The test goes on, with the failure recorded.
  static void write(const QString& path, const QByteArray& bytes) {
    // Parent folders are made first, so a path like acme/team/displayname takes one call.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  // Makes the store unusable: its root would have to be made inside a file.
  void breakTheStore() { write(home.dataHome(), "not a folder"); }

  // Starts from the real environment and overrides only what reaches the store and xdg-open. The
  // working folder is the test home, so relative names like piano.txt are found there.
  testing::ProgramRun quorbel(const QStringList& arguments, const QByteArray& input = {}) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No session bus: the commands work on the vdir store alone.
    environment.remove(u"DBUS_SESSION_BUS_ADDRESS"_qs);
    environment.insert(u"XDG_DATA_HOME"_qs, home.dataHome());
    environment.insert(u"XDG_RUNTIME_DIR"_qs, runtime());
    // Put first, so the stub hides any system xdg-open.
    environment.insert(u"PATH"_qs, at(u"bin"_qs) + u':' + environment.value(u"PATH"_qs));
    return testing::runQuorbel(arguments, input, home.path(), environment);
  }

  // What xdg-open was asked to open, once that many requests have arrived
  // (it runs detached, so it may finish after quorbel), or after 10 seconds.
  QStringList openedFiles(qsizetype expected) const {
    // Polls every 20 ms and stops as soon as the count is reached. If the deadline passes,
    // whatever was read is returned for the caller to compare.
    const QDeadlineTimer deadline(10'000);
    QStringList opened;
    do {
      opened = QString::fromUtf8(testing::readFile(at(u"opened"_qs))).split(u'\n', Qt::SkipEmptyParts);
      if (opened.size() >= expected) break;
      QThread::msleep(20);
    } while (!deadline.hasExpired());
    return opened;
  }

  QStringList eventFiles(const QString& calendarFolder) const {
    // Only .ics files count, so the displayname and color files are ignored.
    return QDir(calendarFolder).entryList({u"*.ics"_qs}, QDir::Files);
  }

  testing::KhalHome home;
};

TEST_F(QuorbelCalendarTest, CalendarsListsWhatReviewOffersTheDefaultFirst) {
  write(QDir(calendarRoot()).filePath(u"work/displayname"_qs), "Work\n");
  write(QDir(calendarRoot()).filePath(u"work/color"_qs), "#3366cc\n");
  write(QDir(calendarRoot()).filePath(u"acme/team/displayname"_qs), "Team\n");
  write(QDir(calendarRoot()).filePath(u"acme/team/color"_qs), "#FF000080\n");
  ASSERT_TRUE(QDir().mkpath(QDir(calendarRoot()).filePath(u"acme/holidays"_qs)));

  const testing::ProgramRun run = quorbel({u"calendars"_qs});
  EXPECT_EQ(run.status, 0) << run.errors.join(u'\n').toStdString();
  EXPECT_TRUE(run.errors.isEmpty());
  // Each line holds identifier, colour and label, separated by tabs. A calendar without
  // displayname or color shows its folder name and "-". A nested one names its parent in
  // parentheses, and #3366cc comes out as #3366CC. personal has no folder yet, so it is not
  // listed.
  EXPECT_EQ(run.output,
            "acme/holidays\t-\tholidays (acme) - default\n"
            "acme/team\t#FF000080\tTeam (acme)\n"
            "work\t#3366CC\tWork\n");
}

TEST_F(QuorbelCalendarTest, CalendarsFailsInOneLineWhenTheStoreCannotBeUsed) {
  // calendars takes no arguments, and an extra one is refused with status 2.
  const testing::ProgramRun extra = quorbel({u"calendars"_qs, u"--all"_qs});
  EXPECT_EQ(extra.status, 2);
  EXPECT_EQ(extra.errors, QStringList{u"quorbel calendars: --all: unexpected argument"_qs});

  breakTheStore();
  // With the data folder replaced by a file, nothing goes to stdout and the only error is the
  // permission message.
  const testing::ProgramRun denied = quorbel({u"calendars"_qs});
  EXPECT_EQ(denied.status, 2);
  EXPECT_EQ(denied.output, QByteArray());
  EXPECT_EQ(denied.errors, QStringList{u"quorbel calendars: Calendar permission was denied."_qs});
}

TEST_F(QuorbelCalendarTest, AddSavesIntoTheDefaultCalendarWhereKhalListsIt) {
  const testing::ProgramRun run = quorbel(QStringList{u"add"_qs} + inBerlinOnMarch1 + QStringList{u"piano.txt"_qs});
  EXPECT_EQ(run.status, 0) << run.errors.join(u'\n').toStdString();
  EXPECT_TRUE(run.errors.isEmpty());
  // The fields are: outcome, input name, calendar identifier, calendar label.
  EXPECT_EQ(run.output, "saved\tpiano.txt\tpersonal\tPersonal - default\n");

  const QStringList saved = eventFiles(personalCalendar());
  ASSERT_EQ(saved.size(), 1);
  const auto event = testing::firstEvent(testing::readFile(QDir(personalCalendar()).filePath(saved.first())));
  // The text gives no end, so the event lasts one hour, 3600 seconds after the start.
  EXPECT_EQ(event, (testing::ParsedEvent{u"Piano lesson"_qs, march10At1400Berlin, march10At1400Berlin + 3600}));
  // The saved file keeps the zone as a TZID with local 14:00, unlike the UTC times printed by
  // extract.
  EXPECT_TRUE(QString::fromUtf8(testing::readFile(QDir(personalCalendar()).filePath(saved.first())))
                  .contains(u"DTSTART;TZID=Europe/Berlin:20260310T140000"_qs));

  // khal reads the same store and must list the event at 14:00-15:00.
  const QString listed =
      home.run({u"list"_qs, u"--format"_qs, u"{start-time}-{end-time} {title}"_qs, u"2026-03-10"_qs, u"1d"_qs});
  EXPECT_TRUE(listed.contains(u"14:00-15:00 Piano lesson"_qs)) << listed.toStdString();
  EXPECT_EQ(quorbel({u"calendars"_qs}).output, "personal\t-\tPersonal - default\n");
  // A successful save into the store opens nothing.
  EXPECT_FALSE(QFile::exists(at(u"opened"_qs)));
}

TEST_F(QuorbelCalendarTest, AddSavesIntoTheCalendarAskedFor) {
  write(QDir(calendarRoot()).filePath(u"acme/team/displayname"_qs), "Team\n");
  // The personal folder exists, so it is a real alternative, and it must stay empty.
  ASSERT_TRUE(QDir().mkpath(personalCalendar()));
  const QStringList arguments = QStringList{u"add"_qs, u"--calendar"_qs, u"acme/team"_qs} + inBerlinOnMarch1;
  // "-" reads the text from standard input, and it is reported as "-" in the output.
  const testing::ProgramRun run = quorbel(arguments + QStringList{u"-"_qs}, pianoLesson);
  EXPECT_EQ(run.status, 0) << run.errors.join(u'\n').toStdString();
  EXPECT_EQ(run.output, "saved\t-\tacme/team\tTeam (acme)\n");
  EXPECT_EQ(eventFiles(QDir(calendarRoot()).filePath(u"acme/team"_qs)).size(), 1);
  EXPECT_TRUE(eventFiles(personalCalendar()).isEmpty());
}

TEST_F(QuorbelCalendarTest, AddFallsBackToAnOpenedIcsFileWhenTheStoreCannotTakeTheEvent) {
  struct Case {
    const char* name;
    bool brokenStore;
    QStringList options;
    QString reason;
  };
  const Case cases[] = {
      {"the store cannot be written", true, {}, u"Calendar permission was denied."_qs},
      {"no such calendar", false, {u"--calendar=holidays"_qs}, u"The selected calendar is not available."_qs},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Removes the file left by the previous case. QFile::remove does not delete a folder, so a
    // real data folder would stay.
    QFile::remove(home.dataHome());
    if (test.brokenStore) breakTheStore();
    const testing::ProgramRun run =
        quorbel(QStringList{u"add"_qs} + test.options + inBerlinOnMarch1 + QStringList{u"piano.txt"_qs});
    EXPECT_EQ(run.status, 0) << run.errors.join(u'\n').toStdString();
    EXPECT_TRUE(run.errors.isEmpty());
    // chopped(1) drops the trailing newline before the line is split into its four tab-separated
    // fields.
    const QStringList fields = QString::fromUtf8(run.output).chopped(1).split(u'\t');
    ASSERT_EQ(fields.size(), 4) << run.output.toStdString();
    EXPECT_EQ(fields[0], u"exported"_qs);
    EXPECT_EQ(fields[1], u"piano.txt"_qs);
    EXPECT_TRUE(fields[2].startsWith(runtime() + u"/Quorbel/Piano lesson-"_qs)) << fields[2].toStdString();
    EXPECT_EQ(fields[3], test.reason);
    const auto event = testing::firstEvent(testing::readFile(fields[2]));
    EXPECT_EQ(event, (testing::ParsedEvent{u"Piano lesson"_qs, march10At1400Berlin, march10At1400Berlin + 3600}));
    // Exactly the exported path must be opened, once.
    EXPECT_EQ(openedFiles(1), QStringList{fields[2]});
    EXPECT_TRUE(eventFiles(personalCalendar()).isEmpty());
    // Cleared so the next case counts its own open from zero.
    QFile::remove(at(u"opened"_qs));
  }
}

TEST_F(QuorbelCalendarTest, AddReportsEachInputWithNothingToSaveAndSavesTheOthers) {
  const testing::ProgramRun run = quorbel(QStringList{u"add"_qs} + inBerlinOnMarch1 +
                                          QStringList{u"undated.txt"_qs, u"missing.txt"_qs, u"piano.txt"_qs});
  // A single failed input makes the status 2, yet the other inputs are still saved. The errors
  // follow the input order.
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.output, "saved\tpiano.txt\tpersonal\tPersonal - default\n");
  EXPECT_EQ(run.errors, (QStringList{
                            u"quorbel add: undated.txt: A start date is required before exporting an ICS file."_qs,
                            u"quorbel add: missing.txt: could not be read"_qs,
                        }));
  EXPECT_EQ(eventFiles(personalCalendar()).size(), 1);
  EXPECT_FALSE(QFile::exists(at(u"opened"_qs)));
}

TEST_F(QuorbelCalendarTest, ConflictsListsTheOverlappingEventsOfTheCalendarAsked) {
  ASSERT_EQ(quorbel(QStringList{u"add"_qs} + inBerlinOnMarch1 + QStringList{u"piano.txt"_qs}).status, 0);
  write(QDir(calendarRoot()).filePath(u"work/displayname"_qs), "Work\n");
  write(QDir(calendarRoot()).filePath(u"work/review.ics"_qs),
        "BEGIN:VCALENDAR\nBEGIN:VEVENT\nUID:r\nSUMMARY:Design review\nDTSTART:20260310T140000Z\n"
        "DTEND:20260310T150000Z\nEND:VEVENT\nBEGIN:VEVENT\nUID:e\nSUMMARY:Earlier\nDTSTART:20260310T080000Z\n"
        "DTEND:20260310T090000Z\nEND:VEVENT\nEND:VCALENDAR\n");
  // Rules of one occurrence per second, as a synced calendar can bring: left out, not waited for.
  QByteArray runaway = "BEGIN:VCALENDAR\nBEGIN:VEVENT\nUID:t\nSUMMARY:Tick\nDTSTART:20200101T000000Z\n";
  // One event starting in 2020 gets 200 SECONDLY rules.
  for (int rule = 0; rule < 200; ++rule) runaway += "RRULE:FREQ=SECONDLY\n";
  write(QDir(personalCalendar()).filePath(u"runaway.ics"_qs), runaway + "END:VEVENT\nEND:VCALENDAR\n");
  // Tea runs 14:30 to 15:30 Berlin with the default hour. It overlaps the piano lesson at 14:00 to
  // 15:00 and Design review, which is 14:00Z, that is 15:00+01:00. Earlier, at 09:00 Berlin,
  // overlaps neither.
  write(at(u"tea.txt"_qs), "Tea with Ana\nMarch 10, 2026 at 2:30pm\n");

  const struct {
    QStringList options;
    QString input;
    QByteArray output;
  } cases[] = {
      {{}, u"tea.txt"_qs, "2026-03-10T14:00:00+01:00\t2026-03-10T15:00:00+01:00\tPiano lesson\tPersonal\n"},
      {{u"--calendar=work"_qs},
       u"tea.txt"_qs,
       "2026-03-10T15:00:00+01:00\t2026-03-10T16:00:00+01:00\tDesign review\tWork\n"},
      {{}, u"undated.txt"_qs, {}},
  };
  // Times are printed with the --time-zone offset. An undated input has nothing to compare, so it
  // gives no output and status 0.
  for (const auto& test : cases) {
    SCOPED_TRACE(test.input.toStdString() + " " + test.options.join(u' ').toStdString());
    const testing::ProgramRun run =
        quorbel(QStringList{u"conflicts"_qs} + test.options + inBerlinOnMarch1 + QStringList{test.input});
    EXPECT_EQ(run.status, 0) << run.errors.join(u'\n').toStdString();
    EXPECT_TRUE(run.errors.isEmpty());
    EXPECT_EQ(run.output, test.output);
  }
  // The same text read from standard input gives the same answer as the file.
  const testing::ProgramRun piped = quorbel(QStringList{u"conflicts"_qs} + inBerlinOnMarch1 + QStringList{u"-"_qs},
                                            "Tea on March 10, 2026 at 2:30pm");
  EXPECT_EQ(piped.output, cases[0].output);
}

TEST_F(QuorbelCalendarTest, AddRefusesBadOptionsBeforeTouchingTheStore) {
  // Each bad option fails with status 2 and one error line. That includes a value-taking option
  // placed last and an empty value after "=".
  const std::pair<QStringList, QString> cases[] = {
      {{u"--format=ics"_qs, u"piano.txt"_qs}, u"quorbel add: --format=ics: unknown option"_qs},
      {{u"piano.txt"_qs, u"--calendar"_qs}, u"quorbel add: --calendar: needs a value"_qs},
      {{u"--calendar="_qs, u"piano.txt"_qs}, u"quorbel add: --calendar: needs a value"_qs},
      {{u"--time-zone=Mars/Olympus"_qs, u"piano.txt"_qs},
       u"quorbel add: Mars/Olympus: is not a known IANA time zone"_qs},
      {{u"--calendar=personal"_qs}, u"quorbel add: no input files"_qs},
  };
  for (const auto& [arguments, error] : cases) {
    SCOPED_TRACE(arguments.join(u' ').toStdString());
    const testing::ProgramRun run = quorbel(QStringList{u"add"_qs} + arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.output, QByteArray());
    EXPECT_EQ(run.errors, QStringList{error});
  }
  // None of the refused runs created the data folder.
  EXPECT_FALSE(QFileInfo::exists(home.dataHome()));
}

TEST_F(QuorbelCalendarTest, IcsFormatPrintsTheDraftsICalendarText) {
  // The undated input fails and sets status 2, while the dated one is still printed.
  const testing::ProgramRun run = quorbel(QStringList{u"extract"_qs, u"--format"_qs, u"ics"_qs} + inBerlinOnMarch1 +
                                          QStringList{u"undated.txt"_qs, u"piano.txt"_qs});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.errors,
            QStringList{u"quorbel extract: undated.txt: A start date is required before exporting an ICS file."_qs});
  // UID and DTSTAMP are replaced by placeholders before comparing. 14:00 Berlin is printed as
  // 13:00Z. Commas, semicolons and newlines in DESCRIPTION are backslash-escaped as iCalendar
  // requires.
  EXPECT_EQ(testing::withStableStamps(QString::fromUtf8(run.output)),
            u"BEGIN:VCALENDAR\r\n"
            "VERSION:2.0\r\n"
            "PRODID:-//Quorbel//Quorbel 0.1//EN\r\n"
            "CALSCALE:GREGORIAN\r\n"
            "BEGIN:VEVENT\r\n"
            "UID:<uid>\r\n"
            "DTSTAMP:<stamp>\r\n"
            "SUMMARY:Piano lesson\r\n"
            "DTSTART:20260310T130000Z\r\n"
            "DTEND:20260310T140000Z\r\n"
            "DESCRIPTION:Piano lesson\\n\\nMarch 10\\, 2026 at 2pm\\; bring music\\, please\\n\r\n"
            "END:VEVENT\r\n"
            "END:VCALENDAR\r\n"_qs);
  // extract left no data folder behind.
  EXPECT_FALSE(QFileInfo::exists(home.dataHome()));
}

}  // namespace
}  // namespace quorbel
