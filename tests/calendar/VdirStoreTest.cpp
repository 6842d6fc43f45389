/*
 * Tests VdirStore against a calendars folder inside a fresh temporary home. It covers finding
 * calendars from folders and their displayname and color files, and access requests that create
 * the personal calendar. It also covers writing events as .ics files in their zone and reading
 * them back through time-window queries that expand recurrences and skip unreadable files. Most
 * tests write files by hand with writeText and query with eventsOn, which asks every calendar and
 * uses Berlin as the default zone. Tests that save through the store first request access so that
 * the personal calendar exists.
 */
#include "CalendarTestSupport.h"
#include "calendar/VdirStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <libical/ical.h>

#include <sys/stat.h>

#include <algorithm>
#include <memory>

namespace quorbel {
namespace {

using testing::march10At1400Berlin;
using testing::march10MidnightBerlin;
using testing::march12MidnightBerlin;

// Parent folders are made first so a test can place a file anywhere under the root. An ASSERT here
// returns only from this helper; the calling test carries on.
void writeText(const QString& path, const QByteArray& text) {
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

using ParsedCalendar = std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)>;

// Holds null when libical cannot parse the text.
ParsedCalendar parse(const QByteArray& text) { return {icalparser_parse_string(text.constData()), icalcomponent_free}; }

class VdirStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(home.isValid()); }

  // The store's root, which does not exist until access is requested or a test writes into it.
  QString root() const { return QDir(home.path()).filePath(QStringLiteral("calendars")); }
  QString at(const QString& relative) const { return QDir(root()).filePath(relative); }

  // Builds a 90-minute event from 14:00 Berlin whose values need escaping: a semicolon in the
  // location, a comma in the link and a newline in the notes. The calendar comes from
  // defaultCalendarForNewEvents, so access must already be granted.
  StoreEvent timedEvent(const QString& zone) {
    StoreEvent event = store.makeEvent();
    event.calendar = store.defaultCalendarForNewEvents();
    event.title = QStringLiteral("Design review, part 2");
    event.start = march10At1400Berlin;
    event.end = march10At1400Berlin + 5400;
    event.timeZoneIdentifier = zone;
    event.location = QStringLiteral("Room 4; east wing");
    event.url = QUrl(QStringLiteral("https://meet.example/abc?x=1,2"));
    event.notes = QStringLiteral("Line one\nLine two");
    return event;
  }

  // nullopt for the calendar list queries all of them.
  QList<StoreEvent> eventsOn(Instant start, Instant end) const {
    return store.events(store.predicateForEvents(start, end, std::nullopt, testing::berlin));
  }

  QTemporaryDir home;
  // Declared after home because members are built in declaration order: root() needs home's path.
  VdirStore store{root()};
};

// Before any request no calendar is listed, so the request itself makes the personal calendar. A
// second request, even a write-only one, adds nothing, and the root then holds only that folder.
TEST_F(VdirStoreTest, FirstAccessMakesThePersonalCalendarOnce) {
  EXPECT_TRUE(store.eventCalendars().isEmpty());
  EXPECT_EQ(store.requestFullAccessToEvents(), true);
  EXPECT_EQ(store.requestWriteOnlyAccessToEvents(), true);
  const StoreCalendar personal{QStringLiteral("personal"), QStringLiteral("Personal"), std::nullopt, std::nullopt};
  EXPECT_EQ(store.eventCalendars(), QList<StoreCalendar>{personal});
  EXPECT_EQ(store.defaultCalendarForNewEvents(), personal);
  EXPECT_EQ(testing::readFile(at(QStringLiteral("personal/displayname"))), QByteArray("Personal\n"));
  EXPECT_EQ(QDir(root()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("personal")});
}

// defaultRoot reads the environment at call time and gives XDG_DATA_HOME/calendars.
TEST_F(VdirStoreTest, TheDefaultRootFollowsXdgDataHome) {
  qputenv("XDG_DATA_HOME", home.path().toUtf8());
  EXPECT_EQ(VdirStore::defaultRoot(), root());
}

// A root below a regular file cannot be created, so both requests return false and the store shows
// no calendars and no default.
TEST_F(VdirStoreTest, ARootThatCannotBeMadeIsNotGranted) {
  writeText(QDir(home.path()).filePath(QStringLiteral("blocker")), "a file, not a folder");
  VdirStore blocked(QDir(home.path()).filePath(QStringLiteral("blocker/calendars")));
  EXPECT_EQ(blocked.requestFullAccessToEvents(), false);
  EXPECT_EQ(blocked.requestWriteOnlyAccessToEvents(), false);
  EXPECT_TRUE(blocked.eventCalendars().isEmpty());
  EXPECT_FALSE(blocked.defaultCalendarForNewEvents().has_value());
}

// Calendars sit directly under the root or one account folder deeper. An account's children get
// the account name as their third field. Hidden folders and subfolders of a calendar are ignored.
// Names are trimmed and fall back to the folder name. #FF8000 gives red 1, green 128/255, blue 0
// and alpha 1, #00ff0080 gives alpha 128/255, and orange gives no swatch. The list is ordered by
// identifier.
TEST_F(VdirStoreTest, CalendarsSitUnderTheRootOrOneAccountDeeper) {
  writeText(at(QStringLiteral("work/displayname")), "  Work \n");
  writeText(at(QStringLiteral("work/color")), "#FF8000\n");
  writeText(at(QStringLiteral("fastmail/b1e2/displayname")), "Team");
  writeText(at(QStringLiteral("fastmail/b1e2/color")), "#00ff0080");
  ASSERT_TRUE(QDir().mkpath(at(QStringLiteral("fastmail/c3d4"))));
  writeText(at(QStringLiteral("fastmail/c3d4/color")), "orange");
  writeText(at(QStringLiteral("trips/one.ics")), "");
  ASSERT_TRUE(QDir().mkpath(at(QStringLiteral("trips/attachments"))));
  ASSERT_TRUE(QDir().mkpath(at(QStringLiteral(".git/objects"))));

  EXPECT_EQ(store.requestFullAccessToEvents(), true);
  const QList<StoreCalendar> expected = {
      {QStringLiteral("fastmail/b1e2"), QStringLiteral("Team"), QStringLiteral("fastmail"),
       CalendarSwatch{0, 1, 0, 128 / 255.0}},
      {QStringLiteral("fastmail/c3d4"), QStringLiteral("c3d4"), QStringLiteral("fastmail"), std::nullopt},
      {QStringLiteral("trips"), QStringLiteral("trips"), std::nullopt, std::nullopt},
      {QStringLiteral("work"), QStringLiteral("Work"), std::nullopt, CalendarSwatch{1, 128 / 255.0, 0, 1}},
  };
  EXPECT_EQ(store.eventCalendars(), expected);
  // By title, ignoring case: c3d4, Team, trips, Work.
  EXPECT_EQ(store.defaultCalendarForNewEvents(), expected[1]);
}

// That day New York is five hours behind Berlin, so 14:00 Berlin is written as 09:00 and the
// 90-minute end as 10:30 under TZID. A VTIMEZONE for the zone goes with them. The file is named
// after the event identifier plus .ics.
TEST_F(VdirStoreTest, ATimedEventIsWrittenInItsZoneAndReadBack) {
  ASSERT_EQ(store.requestWriteOnlyAccessToEvents(), true);
  const StoreEvent event = timedEvent(QStringLiteral("America/New_York"));
  ASSERT_TRUE(store.save(event).has_value());

  const QString path = at(QStringLiteral("personal/") + *event.identifier + QStringLiteral(".ics"));
  const QByteArray text = testing::readFile(path);
  EXPECT_TRUE(text.contains("DTSTART;TZID=America/New_York:20260310T090000\r\n")) << text.constData();
  EXPECT_TRUE(text.contains("DTEND;TZID=America/New_York:20260310T103000\r\n"));
  EXPECT_TRUE(text.contains("LOCATION:Room 4\\; east wing\r\n"));
  const ParsedCalendar calendar = parse(text);
  ASSERT_NE(calendar, nullptr);
  icalcomponent* zone = icalcomponent_get_first_component(calendar.get(), ICAL_VTIMEZONE_COMPONENT);
  ASSERT_NE(zone, nullptr);
  EXPECT_STREQ(icalproperty_get_tzid(icalcomponent_get_first_property(zone, ICAL_TZID_PROPERTY)), "America/New_York");
  icalcomponent* vevent = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
  ASSERT_NE(vevent, nullptr);
  EXPECT_EQ(icalcomponent_count_properties(vevent, ICAL_UID_PROPERTY), 1);
  EXPECT_EQ(icalcomponent_count_properties(vevent, ICAL_DTSTAMP_PROPERTY), 1);
  const icaltimetype start = icalcomponent_get_dtstart(vevent);
  EXPECT_EQ(icaltime_as_timet_with_zone(start, start.zone), static_cast<time_t>(march10At1400Berlin));

  const QList<StoreEvent> found = eventsOn(march10MidnightBerlin, march12MidnightBerlin);
  ASSERT_EQ(found.size(), 1);
  // The event read back must equal the saved one in every field.
  EXPECT_EQ(found[0], event);
}

// A raw newline in a link would end the URL line and start a new property. The store writes it as
// %0A, keeps existing percent escapes as written, and reads back the encoded form.
TEST_F(VdirStoreTest, ALinkIsStoredAsWrittenAndNeverSplitsTheEvent) {
  ASSERT_EQ(store.requestWriteOnlyAccessToEvents(), true);
  const struct {
    QString link;
    QByteArray line;  // as the file holds it
    QString readBack;
  } cases[] = {
      {u"https://meet.example/j?u=a%3ab%2fc"_qs, "URL:https://meet.example/j?u=a%3ab%2fc\r\n",
       u"https://meet.example/j?u=a%3ab%2fc"_qs},
      {u"https://meet.example/j\nATTENDEE:mailto:x@example.org"_qs,
       "URL:https://meet.example/j%0AATTENDEE:mailto:x@example.org\r\n",
       u"https://meet.example/j%0AATTENDEE:mailto:x@example.org"_qs},
  };
  for (const auto& test : cases) {
    StoreEvent event = timedEvent(QStringLiteral("Europe/Berlin"));
    event.url = EventLink(test.link);
    ASSERT_TRUE(store.save(event).has_value()) << test.link.toStdString();
    const QByteArray text = testing::readFile(at(QStringLiteral("personal/") + *event.identifier + ".ics"));
    EXPECT_TRUE(text.contains(test.line)) << text.constData();
    // No line starting with ATTENDEE shows the link did not become a second property.
    EXPECT_FALSE(text.contains("\nATTENDEE")) << text.constData();
    const QList<StoreEvent> found = eventsOn(march10At1400Berlin, march10At1400Berlin + 60);
    const auto saved = std::find_if(found.begin(), found.end(), [&](const StoreEvent& candidate) {
      return candidate.identifier == event.identifier;
    });
    ASSERT_NE(saved, found.end());
    EXPECT_EQ(saved->url, EventLink(test.readBack));
  }
}

// An all-day event is written with DATE values and its end exactly as given; a UTC event uses
// plain Z times. Neither needs a VTIMEZONE.
TEST_F(VdirStoreTest, AllDayAndUtcEventsUseDatesAndPlainUtc) {
  ASSERT_EQ(store.requestWriteOnlyAccessToEvents(), true);
  StoreEvent allDay = timedEvent(QStringLiteral("Europe/Berlin"));
  allDay.allDay = true;
  allDay.start = march10MidnightBerlin;
  allDay.end = march12MidnightBerlin;
  ASSERT_TRUE(store.save(allDay).has_value());
  const QByteArray allDayText = testing::readFile(at(QStringLiteral("personal/") + *allDay.identifier + ".ics"));
  EXPECT_TRUE(allDayText.contains("DTSTART;VALUE=DATE:20260310\r\n")) << allDayText.constData();
  EXPECT_TRUE(allDayText.contains("DTEND;VALUE=DATE:20260312\r\n"));
  EXPECT_FALSE(allDayText.contains("VTIMEZONE"));

  StoreEvent utc = timedEvent(QStringLiteral("UTC"));
  ASSERT_TRUE(store.save(utc).has_value());
  const QByteArray utcText = testing::readFile(at(QStringLiteral("personal/") + *utc.identifier + ".ics"));
  EXPECT_TRUE(utcText.contains("DTSTART:20260310T130000Z\r\n")) << utcText.constData();
  EXPECT_FALSE(utcText.contains("VTIMEZONE"));

  // 01:00 to 02:00 Berlin on the second day falls inside the all-day span only. The later query at
  // 14:00 on the first day finds both events.
  QList<StoreEvent> found = eventsOn(march10MidnightBerlin + 86'400 + 3600, march10MidnightBerlin + 86'400 + 7200);
  ASSERT_EQ(found.size(), 1);
  EXPECT_TRUE(found[0].allDay);
  EXPECT_EQ(found[0].start, march10MidnightBerlin);
  EXPECT_EQ(found[0].end, march12MidnightBerlin);
  found = eventsOn(march10At1400Berlin, march10At1400Berlin + 60);
  ASSERT_EQ(found.size(), 2);
}

// An unknown calendar identifier and an event identifier containing path steps are both refused.
// No file appears inside the personal folder or outside the root.
TEST_F(VdirStoreTest, SavingNeedsACalendarOfTheStoreAndAPlainIdentifier) {
  ASSERT_EQ(store.requestWriteOnlyAccessToEvents(), true);
  StoreEvent elsewhere = timedEvent(QStringLiteral("Europe/Berlin"));
  elsewhere.calendar->identifier = QStringLiteral("../outside");
  EXPECT_FALSE(store.save(elsewhere).has_value());
  StoreEvent escaping = timedEvent(QStringLiteral("Europe/Berlin"));
  escaping.identifier = QStringLiteral("../../escape");
  EXPECT_FALSE(store.save(escaping).has_value());
  EXPECT_EQ(QDir(at(QStringLiteral("personal"))).entryList({QStringLiteral("*.ics")}, QDir::Files), QStringList());
  EXPECT_FALSE(QFileInfo::exists(QDir(home.path()).filePath(QStringLiteral("escape.ics"))));
}

// Written by hand the way other programs write them: random file names,
// zones by name only, recurrence with exceptions, and files that are broken.
TEST_F(VdirStoreTest, ReadingExpandsRecurrencesAndSkipsWhatItCannotRead) {
  // The shared calendar's files: a weekly Tuesday series at 10:00 with one week excluded and the
  // next moved to 16:00 by an override. A file mixing a zoneless start, a bare date, a cancelled
  // event and one without a start. A file that cannot be parsed and an empty file.
  writeText(at(QStringLiteral("shared/displayname")), "Shared");
  writeText(at(QStringLiteral("shared/k2j3h4.ics")),
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//EN\r\n"
            "BEGIN:VEVENT\r\nUID:standup@example.org\r\nDTSTAMP:20260101T000000Z\r\nSUMMARY:Standup\r\n"
            "DTSTART;TZID=Europe/Berlin:20260106T100000\r\nDTEND;TZID=Europe/Berlin:20260106T101500\r\n"
            "RRULE:FREQ=WEEKLY;BYDAY=TU\r\nEXDATE;TZID=Europe/Berlin:20260303T100000\r\nEND:VEVENT\r\n"
            "BEGIN:VEVENT\r\nUID:standup@example.org\r\nDTSTAMP:20260101T000000Z\r\nSUMMARY:Standup (moved)\r\n"
            "RECURRENCE-ID;TZID=Europe/Berlin:20260310T100000\r\n"
            "DTSTART;TZID=Europe/Berlin:20260310T160000\r\nDTEND;TZID=Europe/Berlin:20260310T161500\r\nEND:VEVENT\r\n"
            "END:VCALENDAR\r\n");
  writeText(at(QStringLiteral("shared/floating.ics")),
            "BEGIN:VCALENDAR\nBEGIN:VEVENT\nUID:f\nSUMMARY:Floating\nDTSTART:20260309T090000\n"
            "DURATION:PT30M\nEND:VEVENT\nBEGIN:VEVENT\nUID:d\nSUMMARY:Holiday\nDTSTART;VALUE=DATE:20260311\n"
            "END:VEVENT\nBEGIN:VEVENT\nUID:c\nSUMMARY:Called off\nSTATUS:CANCELLED\nDTSTART:20260309T100000Z\n"
            "DTEND:20260309T110000Z\nEND:VEVENT\nBEGIN:VEVENT\nUID:n\nSUMMARY:No start\nEND:VEVENT\nEND:VCALENDAR\n");
  writeText(at(QStringLiteral("shared/broken.ics")), "BEGIN:VCALENDAR\nthis is not \x01 iCalendar\n");
  writeText(at(QStringLiteral("shared/empty.ics")), "");

  // Worked from the 1st: the zoneless start is read as 09:00 Berlin on the 9th, 8×24+9 = 201
  // hours. The moved occurrence is 16:00 on the 10th, 9×24+16 = 232. The date on the 11th starts
  // at 240 and lasts 1440 minutes. The cancelled and startless events are dropped, and neither the
  // excluded week nor the overridden one appears as Standup.
  const Instant march1 = march10MidnightBerlin - 9 * 86'400;
  const Instant march15 = march10MidnightBerlin + 5 * 86'400;
  QList<StoreEvent> found = eventsOn(march1, march15);
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return *a.start < *b.start; });
  QStringList seen;
  for (const StoreEvent& event : found) {
    seen.append(QStringLiteral("%1 %2 %3")
                    .arg(*event.title)
                    .arg((*event.start - march1) / 3600)
                    .arg((*event.end - *event.start) / 60));
  }
  // Hours after 1 March 00:00 Berlin; lengths in minutes.
  EXPECT_EQ(seen, QStringList({QStringLiteral("Floating 201 30"), QStringLiteral("Standup (moved) 232 15"),
                               QStringLiteral("Holiday 240 1440")}));
  ASSERT_EQ(found.size(), 3);
  // An occurrence's identifier is the UID, a # and its original start in epoch seconds: 10:00 from
  // RECURRENCE-ID, not the moved 16:00.
  EXPECT_EQ(found[1].identifier,
            QStringLiteral("standup@example.org#%1").arg(static_cast<qint64>(march10MidnightBerlin + 36'000)));
  EXPECT_EQ(found[1].calendar->title, QStringLiteral("Shared"));

  // Later weeks still come from the rule.
  found = eventsOn(march15, march15 + 3 * 86'400);
  // From Sunday the 15th, the window holds only Tuesday the 17th at 10:00 Berlin, two days and ten
  // hours later. The occurrence keeps the series' zone.
  ASSERT_EQ(found.size(), 1);
  EXPECT_EQ(found[0].title, QStringLiteral("Standup"));
  EXPECT_EQ(found[0].start, march15 + 2 * 86'400 + 10 * 3600);
  EXPECT_EQ(found[0].timeZoneIdentifier, QStringLiteral("Europe/Berlin"));
}

// Three files would each stall a query. One has 200 SECONDLY rules beyond the expansion budget.
// One links to a FIFO with no writer, where opening it for reading blocks. One links to /dev/zero,
// which never ends. The weekly series from years earlier and the single event must still be
// returned, so each bad file is left out on its own.
TEST_F(VdirStoreTest, FilesThatWouldStallAQueryAreLeftOutAndTheOthersAnswer) {
  // Synced from a shared calendar: rules of one occurrence per second.
  QByteArray runaway = "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:r\r\nSUMMARY:Runaway\r\nDTSTART:20260310T120000Z\r\n";
  for (int rule = 0; rule < 200; ++rule) runaway += "RRULE:FREQ=SECONDLY\r\n";
  writeText(at(QStringLiteral("shared/a-runaway.ics")), runaway + "END:VEVENT\r\nEND:VCALENDAR\r\n");
  writeText(at(QStringLiteral("shared/b-weekly.ics")),
            "BEGIN:VCALENDAR\nBEGIN:VEVENT\nUID:w\nSUMMARY:Weekly\nDTSTART;TZID=Europe/Berlin:20200107T140000\n"
            "DURATION:PT30M\nRRULE:FREQ=WEEKLY\nEND:VEVENT\nEND:VCALENDAR\n");
  // Links to a FIFO nobody writes to and to a device without end.
  const QString fifo = QDir(home.path()).filePath(QStringLiteral("fifo"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(fifo, at(QStringLiteral("shared/c-fifo.ics"))));
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), at(QStringLiteral("shared/d-zero.ics"))));
  writeText(at(QStringLiteral("shared/e-single.ics")),
            "BEGIN:VCALENDAR\nBEGIN:VEVENT\nUID:s\nSUMMARY:Single\nDTSTART:20260310T131500Z\n"
            "DTEND:20260310T134500Z\nEND:VEVENT\nEND:VCALENDAR\n");

  QStringList titles;
  for (const StoreEvent& event : eventsOn(march10At1400Berlin, march10At1400Berlin + 3600)) titles.append(*event.title);
  titles.sort();
  EXPECT_EQ(titles, QStringList({QStringLiteral("Single"), QStringLiteral("Weekly")}));
}

// eventCalendars lists a before b, so passing calendars[1] alone restricts the query to b and
// finds only y. Without the restriction, both are found.
TEST_F(VdirStoreTest, QueriesReadOnlyTheCalendarsAsked) {
  writeText(at(QStringLiteral("a/x.ics")),
            "BEGIN:VCALENDAR\nBEGIN:VEVENT\nUID:x\nDTSTART:20260310T130000Z\nDTEND:20260310T140000Z\nEND:VEVENT\nEND:"
            "VCALENDAR\n");
  writeText(at(QStringLiteral("b/y.ics")),
            "BEGIN:VCALENDAR\nBEGIN:VEVENT\nUID:y\nDTSTART:20260310T130000Z\nDTEND:20260310T140000Z\nEND:VEVENT\nEND:"
            "VCALENDAR\n");
  const QList<StoreCalendar> calendars = store.eventCalendars();
  ASSERT_EQ(calendars.size(), 2);
  const QList<StoreEvent> found = store.events(
      store.predicateForEvents(march10At1400Berlin, march10At1400Berlin + 60, QList{calendars[1]}, testing::berlin));
  ASSERT_EQ(found.size(), 1);
  EXPECT_EQ(found[0].identifier, QStringLiteral("y"));
  EXPECT_EQ(eventsOn(march10At1400Berlin, march10At1400Berlin + 60).size(), 2);
}

// A query may reuse an earlier reading of a file for a new window. A replaced file must still be
// read again, and a removed one must stop giving events.
TEST_F(VdirStoreTest, AQueryAfterAChangeReadsTheFileAgain) {
  const auto single = [](const char* title, const char* end) {
    return QByteArray("BEGIN:VCALENDAR\nBEGIN:VEVENT\nUID:x\nSUMMARY:") + title +
           "\nDTSTART:20260310T130000Z\nDTEND:" + end + "\nEND:VEVENT\nEND:VCALENDAR\n";
  };
  writeText(at(QStringLiteral("a/x.ics")), single("Before", "20260310T140000Z"));
  ASSERT_EQ(eventsOn(march10At1400Berlin, march10At1400Berlin + 60).size(), 1);
  // Only the window changes: the same reading serves it.
  EXPECT_TRUE(eventsOn(march10At1400Berlin + 3600, march10At1400Berlin + 7200).isEmpty());

  // Same size, written again: the new text counts.
  writeText(at(QStringLiteral("a/x.ics.new")), single("Behind", "20260310T150000Z"));
  // Before and Behind, and the two ends, have equal lengths, so the new file has exactly the old
  // size. It replaces the old one by remove and rename rather than by a rewrite in place.
  ASSERT_TRUE(QFile::remove(at(QStringLiteral("a/x.ics"))));
  ASSERT_TRUE(QFile::rename(at(QStringLiteral("a/x.ics.new")), at(QStringLiteral("a/x.ics"))));
  // This window overlaps only the new end, 15:00 to 16:00 Berlin, so finding an event here proves
  // the new text was read.
  QList<StoreEvent> found = eventsOn(march10At1400Berlin + 3600, march10At1400Berlin + 7200);
  ASSERT_EQ(found.size(), 1);
  EXPECT_EQ(found[0].title, QStringLiteral("Behind"));

  ASSERT_TRUE(QFile::remove(at(QStringLiteral("a/x.ics"))));
  // After removal, the window that first found the event comes back empty.
  EXPECT_TRUE(eventsOn(march10At1400Berlin, march10At1400Berlin + 60).isEmpty());
}

}  // namespace
}  // namespace quorbel
