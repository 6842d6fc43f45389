/*
 * Tests ICSExporter in two ways. icsText is compared line by line against expected iCalendar text
 * once the generated UID and DTSTAMP are masked. exportDraft writes a file into a Quorbel folder
 * under XDG_RUNTIME_DIR, which is checked on disk, through libical and by its permission bits. The
 * fixture gives each test a fresh temporary runtime folder, so exports never mix between tests.
 * Drafts come from draftAt, which fixes the Berlin zone and a start; the tests then vary the
 * title, location, link, notes and all-day fields.
 */
#include "CalendarTestSupport.h"
#include "calendar/ICSExporter.h"
#include "core/EventDraft.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <libical/ical.h>

#include <sys/stat.h>

#include <memory>

namespace quorbel {
namespace {

using testing::march10At1400Berlin;
using testing::march10MidnightBerlin;
using testing::march12MidnightBerlin;
using testing::withStableStamps;

// Ends every physical line with CRLF, the last one included, because that is the line ending the
// exporter is expected to write.
QString lines(std::initializer_list<const char*> physicalLines) {
  QString text;
  for (const char* line : physicalLines) text += QString::fromUtf8(line) + QStringLiteral("\r\n");
  return text;
}

// Builds the expected calendar around one event: a fixed header, UID and DTSTAMP exactly as
// withStableStamps leaves them, the event's own lines, then the closing lines. The order here is
// the order the exporter must write.
QString wrapped(std::initializer_list<const char*> eventLines) {
  QString text = lines({"BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Quorbel//Quorbel 0.1//EN", "CALSCALE:GREGORIAN",
                        "BEGIN:VEVENT", "UID:<uid>", "DTSTAMP:<stamp>"});
  text += lines(eventLines);
  return text + lines({"END:VEVENT", "END:VCALENDAR"});
}

// Only the title and start are set. The first test shows that such a draft is exported with its
// end one hour after its start.
EventDraft draftAt(Instant start, const QString& title) {
  EventDraft draft = blankDraft({}, testing::berlin);
  draft.title = title;
  draft.start = start;
  return draft;
}

class ICSExporterTest : public ::testing::Test {
 protected:
  // The exporter places its folder under XDG_RUNTIME_DIR, so pointing that variable at the
  // fixture's temporary folder keeps exports out of the real session folder. Doing it in SetUp
  // means every test starts with no Quorbel folder.
  void SetUp() override {
    ASSERT_TRUE(runtime.isValid());
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
  }

  // Where the exporter is expected to write; the fixture itself never creates it.
  QString exportFolder() const { return QDir(runtime.path()).filePath(QStringLiteral("Quorbel")); }

  QTemporaryDir runtime;
  ICSExporter exporter;
};

// Commas and semicolons in LOCATION get a backslash, while the URL value is left as written. In
// DESCRIPTION a CRLF or a lone LF becomes \n and a backslash is doubled, and the lone CR is
// expected unchanged. 14:00 Berlin is written as 13:00Z because Berlin is one hour ahead of UTC at
// this time of year.
TEST_F(ICSExporterTest, TimedDraftIsWrittenInUtcWithEscapedValues) {
  EventDraft draft = draftAt(march10At1400Berlin, QStringLiteral("Team sync: Q3/Q4 review"));
  draft.location = QStringLiteral("Room 4, Level 2; East");
  draft.url = QUrl(QStringLiteral("https://example.com/join?a=1,b;c"));
  draft.notes = QStringLiteral("Agenda:\r\n1. a\\b\nend\rx");
  EXPECT_EQ(withStableStamps(exporter.icsText(draft, *draft.start)),
            wrapped({"SUMMARY:Team sync: Q3/Q4 review", "DTSTART:20260310T130000Z", "DTEND:20260310T140000Z",
                     "LOCATION:Room 4\\, Level 2\\; East", "URL:https://example.com/join?a=1,b;c",
                     "DESCRIPTION:Agenda:\\n1. a\\\\b\\nend\rx"}));
}

// A draft ending two midnights later is still written with DTEND on the day after its start, so an
// exported all-day event covers only its start day. An empty title becomes Untitled Event and an
// empty location is left out. The meeting-request flag becomes a line of DESCRIPTION.
TEST_F(ICSExporterTest, AllDayDraftSpansTheDayOfItsStart) {
  EventDraft spanning = draftAt(march10MidnightBerlin, QString());
  spanning.allDay = true;
  spanning.end = march12MidnightBerlin;
  spanning.location = QString();
  spanning.createTeamsMeeting = true;
  EXPECT_EQ(withStableStamps(exporter.icsText(spanning, *spanning.start)),
            wrapped({"SUMMARY:Untitled Event", "DTSTART;VALUE=DATE:20260310", "DTEND;VALUE=DATE:20260311",
                     "DESCRIPTION:Teams meeting requested."}));

  // Without an end, and starting in the afternoon, it still covers its start day.
  EventDraft open = draftAt(march10At1400Berlin, QStringLiteral("   "));
  // Blank text is not treated as empty: a title or location of only spaces is exported as written.
  open.allDay = true;
  open.location = QStringLiteral("  ");
  EXPECT_EQ(withStableStamps(exporter.icsText(open, *open.start)),
            wrapped({"SUMMARY:   ", "DTSTART;VALUE=DATE:20260310", "DTEND;VALUE=DATE:20260311", "LOCATION:  "}));

  // Days are counted in the draft's zone: Berlin's midnight is still the 9th in New York.
  EventDraft elsewhere = draftAt(march10MidnightBerlin, QStringLiteral("Trip"));
  elsewhere.allDay = true;
  // Berlin midnight is still the evening of the previous day in New York, so both dates written
  // move one day earlier.
  elsewhere.timeZoneIdentifier = QStringLiteral("America/New_York");
  EXPECT_EQ(withStableStamps(exporter.icsText(elsewhere, *elsewhere.start)),
            wrapped({"SUMMARY:Trip", "DTSTART;VALUE=DATE:20260309", "DTEND;VALUE=DATE:20260310"}));
}

// Folding counts grapheme clusters, not bytes or UTF-16 units. The first line holds 75 clusters,
// including the 8 of SUMMARY:, and each continuation holds 75 more after its leading space.
TEST_F(ICSExporterTest, LongLinesFoldAtSeventyFiveUserPerceivedCharacters) {
  const QString a66 = QString(66, QLatin1Char('a'));
  struct Case {
    QString title;
    QString expectedSummary;  // the physical lines of the SUMMARY property
  };
  // 67 clusters, each an e plus a combining accent: 134 UTF-16 units, but exactly 75 clusters with
  // SUMMARY:, so no fold happens.
  const QString accented = QString::fromUtf8("e\u0301").repeated(67);
  // A single cluster of two pictographs joined by a zero-width joiner; the fold must fall after
  // it, never inside it.
  const QString coder = QString::fromUtf8("\U0001F469\u200D\U0001F4BB");
  // Worked cases: 66 a plus b plus SUMMARY: is exactly 75 and stays whole, while a second letter
  // moves to a continuation. The escaped semicolon is two characters, so the cut lands between it
  // and its backslash. 142 x become 67 on the first line and 75 after the continuation space.
  const QList<Case> cases = {
      {a66 + QStringLiteral("b"), QStringLiteral("SUMMARY:") + a66 + QStringLiteral("b")},
      {a66 + QStringLiteral("bc"), QStringLiteral("SUMMARY:") + a66 + QStringLiteral("b\r\n c")},
      {accented, QStringLiteral("SUMMARY:") + accented},
      {a66 + coder + QStringLiteral("z"), QStringLiteral("SUMMARY:") + a66 + coder + QStringLiteral("\r\n z")},
      // The cut may fall between a backslash and the character it escapes.
      {a66 + QStringLiteral(";"), QStringLiteral("SUMMARY:") + a66 + QStringLiteral("\\\r\n ;")},
      {QString(142, QLatin1Char('x')), QStringLiteral("SUMMARY:") + QString(67, QLatin1Char('x')) +
                                           QStringLiteral("\r\n ") + QString(75, QLatin1Char('x'))},
  };
  for (const Case& c : cases) {
    const QString text = exporter.icsText(draftAt(march10At1400Berlin, c.title), march10At1400Berlin);
    // Matching from the preceding CRLF up to the next DTSTART pins both ends of SUMMARY, so an
    // extra or missing fold fails the check.
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n") + c.expectedSummary + QStringLiteral("\r\nDTSTART:")))
        << text.toStdString();
  }
}

// The expected name is the title with slash and colon turned into hyphens, then a hyphen and an
// uppercase UUID. The file must have no UTF-8 byte-order mark and must equal icsText for the same
// draft.
TEST_F(ICSExporterTest, ExportWritesTheTextIntoTheQuorbelFolderUnderACleanName) {
  EventDraft draft = draftAt(march10At1400Berlin, QStringLiteral("Team sync: Q3/Q4 review"));
  draft.notes = QString::fromUtf8("Caf\u00e9, Stra\u00dfe; C:\\path\r\nnext line");
  draft.location = QString::fromUtf8("M\u00fcnchen");
  const std::expected<QUrl, ICSExportError> exported = exporter.exportDraft(draft);
  ASSERT_TRUE(exported.has_value()) << description(exported.error()).toStdString();
  ASSERT_TRUE(exported->isLocalFile());
  const QFileInfo file(exported->toLocalFile());
  EXPECT_EQ(file.absolutePath(), exportFolder());
  EXPECT_TRUE(QRegularExpression(
                  QStringLiteral(
                      "^Team sync- Q3-Q4 review-[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\.ics$"))
                  .match(file.fileName())
                  .hasMatch())
      << file.fileName().toStdString();

  const QByteArray bytes = testing::readFile(file.filePath());
  EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
  // Both sides are masked, so the two calls may generate different UID and stamp values.
  EXPECT_EQ(withStableStamps(QString::fromUtf8(bytes)), withStableStamps(exporter.icsText(draft, *draft.start)));

  // Another reader finds the same event in it.
  std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)> calendar(icalparser_parse_string(bytes.constData()),
                                                                         icalcomponent_free);
  ASSERT_NE(calendar, nullptr);
  icalcomponent* event = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
  ASSERT_NE(event, nullptr);
  // libical unescapes the values, so the parsed text matches the draft, except that the CRLF in
  // the notes comes back as a single LF.
  EXPECT_STREQ(icalcomponent_get_summary(event), "Team sync: Q3/Q4 review");
  EXPECT_EQ(QString::fromUtf8(icalcomponent_get_location(event)), *draft.location);
  EXPECT_EQ(QString::fromUtf8(icalcomponent_get_description(event)),
            QString::fromUtf8("Caf\u00e9, Stra\u00dfe; C:\\path\nnext line"));
  const icaltimetype start = icalcomponent_get_dtstart(event);
  // A timed export is written in UTC, so libical turns it back into the same instant without
  // needing any zone.
  EXPECT_TRUE(icaltime_is_utc(start));
  EXPECT_EQ(icaltime_as_timet(start), static_cast<time_t>(march10At1400Berlin));
  EXPECT_EQ(icaltime_as_timet(icalcomponent_get_dtend(event)), static_cast<time_t>(march10At1400Berlin + 3600));
}

TEST_F(ICSExporterTest, FileNamesFallBackAndKeepFortyEightCharacters) {
  const QString uuidAndExtension =
      QStringLiteral("-[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\.ics$");
  const QString hundred = QString::fromUtf8("\u00fc").repeated(50) + QString(50, QLatin1Char('k'));
  const QList<std::pair<QString, QString>> cases = {
      {QString(), QStringLiteral("Quorbel Event")},
      {QStringLiteral("   "), QStringLiteral("Quorbel Event")},
      {QStringLiteral("/:*"), QStringLiteral("---")},
      {QStringLiteral(" <a|b> \"c\"?%\\ "), QStringLiteral("-a-b- -c----")},
      {hundred, QString::fromUtf8("\u00fc").repeated(48)},
  };
  for (const auto& [title, base] : cases) {
    const auto exported = exporter.exportDraft(draftAt(march10At1400Berlin, title));
    ASSERT_TRUE(exported.has_value());
    const QString name = QFileInfo(exported->toLocalFile()).fileName();
    // The base is escaped so its characters match literally in front of the UUID pattern.
    EXPECT_TRUE(QRegularExpression(u'^' + QRegularExpression::escape(base) + uuidAndExtension).match(name).hasMatch())
        << name.toStdString();
  }
}

// The description is user-facing text and is compared exactly. The absent folder shows the draft
// is checked before anything is created.
TEST_F(ICSExporterTest, MissingStartFailsBeforeTouchingTheDisk) {
  const auto exported = exporter.exportDraft(blankDraft(QStringLiteral("notes"), testing::berlin));
  ASSERT_FALSE(exported.has_value());
  EXPECT_EQ(exported.error(), ICSExportError(ICSError::missingStartDate));
  EXPECT_EQ(description(exported.error()), QStringLiteral("A start date is required before exporting an ICS file."));
  EXPECT_FALSE(QFileInfo::exists(exportFolder()));
}

// Returns only the permission bits. lstat reports on a link itself rather than on its target.
mode_t modeOf(const QString& path) {
  struct stat status {};
  ::lstat(QFile::encodeName(path).constData(), &status);
  return status.st_mode & 0777;
}

// umask(0) removes the usual narrowing of new modes, so 0600 and 0700 must come from the exporter
// itself. Because the folder was first made 0777, the exporter must also tighten a folder that
// already exists. The old mask is restored right after the call.
TEST_F(ICSExporterTest, ExportedFilesAreTheUsersAlone) {
  ASSERT_TRUE(QDir().mkdir(exportFolder()));
  ASSERT_EQ(::chmod(QFile::encodeName(exportFolder()).constData(), 0777), 0);
  const mode_t mask = ::umask(0);
  const auto exported = exporter.exportDraft(draftAt(march10At1400Berlin, QStringLiteral("Private")));
  ::umask(mask);
  ASSERT_TRUE(exported.has_value()) << description(exported.error()).toStdString();
  EXPECT_EQ(modeOf(exported->toLocalFile()), 0600u);
  EXPECT_EQ(modeOf(exportFolder()), 0700u);
}

// The Quorbel folder is a symbolic link to another temporary folder. The export must fail with an
// error naming the folder path and write nothing into the link's target.
TEST_F(ICSExporterTest, ALinkPlantedForTheFolderIsNotFollowed) {
  // What another user could leave in a folder that was once open to all.
  QTemporaryDir theirs;
  ASSERT_TRUE(QFile::link(theirs.path(), exportFolder()));
  const auto exported = exporter.exportDraft(draftAt(march10At1400Berlin, QStringLiteral("Salary talk")));
  ASSERT_FALSE(exported.has_value());
  EXPECT_TRUE(description(exported.error()).contains(exportFolder())) << description(exported.error()).toStdString();
  EXPECT_TRUE(QDir(theirs.path()).isEmpty());
}

// A regular file where the folder should be makes creating the folder fail, which is reported as a
// PlatformError with a non-empty description.
TEST_F(ICSExporterTest, AFolderThatCannotBeMadeIsReported) {
  QFile blocker(exportFolder());
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const auto exported = exporter.exportDraft(draftAt(march10At1400Berlin, QStringLiteral("x")));
  ASSERT_FALSE(exported.has_value());
  EXPECT_TRUE(std::holds_alternative<PlatformError>(exported.error()));
  EXPECT_FALSE(description(exported.error()).isEmpty());
}

}  // namespace
}  // namespace quorbel
