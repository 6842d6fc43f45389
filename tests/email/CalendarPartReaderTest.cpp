/*
 * Tests that readCalendarPart turns raw iCalendar bytes into one StatedEvent, and that
 * ianaTimeZone maps zone identifiers to IANA names. Each test builds its input with calendar(),
 * which supplies the VCALENDAR envelope and CRLF line ends. It then compares the event's fields
 * with instants built by at(). Times may be absolute, whole-day or floating, and the expected
 * variant must match exactly. Location, link and cancellation come from several properties, and
 * the tests fix which one wins.
 */
#include "email/CalendarPartReader.h"

#include "core/InternetDateTime.h"
#include "email/CalendarTimeZone.h"

#include "QStringPrinting.h"

#include <gtest/gtest.h>

namespace quorbel {

using namespace Qt::StringLiterals;

namespace {

// The parse result is dereferenced without a check, so every argument must be a valid internet
// date-time in UTC form.
StatedTime at(const char* internetDateTime) {
  return AbsoluteTime{*parseInternetDateTime(QString::fromLatin1(internetDateTime))};
}

// Every LF becomes CRLF, and the second replace undoes the doubling for lines that already end in
// CRLF. For example, "A\r\n" becomes "A\r\r\n" and then "A\r\n" again.
QByteArray calendar(const QByteArray& lines) {
  QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Example//EN\r\n" + lines + "END:VCALENDAR\r\n";
  return text.replace("\n", "\r\n").replace("\r\r\n", "\r\n");
}

// Outlook names the zone the Windows way and describes it in a VTIMEZONE.
const QByteArray outlookRequest = calendar(
    "METHOD:REQUEST\n"
    "BEGIN:VTIMEZONE\nTZID:Pacific Standard Time\n"
    "BEGIN:STANDARD\nDTSTART:16010101T020000\nTZOFFSETFROM:-0700\nTZOFFSETTO:-0800\n"
    "RRULE:FREQ=YEARLY;INTERVAL=1;BYDAY=1SU;BYMONTH=11\nEND:STANDARD\n"
    "BEGIN:DAYLIGHT\nDTSTART:16010101T020000\nTZOFFSETFROM:-0800\nTZOFFSETTO:-0700\n"
    "RRULE:FREQ=YEARLY;INTERVAL=1;BYDAY=2SU;BYMONTH=3\nEND:DAYLIGHT\nEND:VTIMEZONE\n"
    "BEGIN:VEVENT\nUID:040000008200E00074C5B7101A82E008\n"
    "SUMMARY;LANGUAGE=en-US:Design review\n"
    "DTSTART;TZID=Pacific Standard Time:20260312T100000\n"
    "DTEND;TZID=Pacific Standard Time:20260312T113000\n"
    "LOCATION;LANGUAGE=en-US:Building 4\\, Room 210\n"
    "DESCRIPTION;LANGUAGE=en-US:Agenda attached.\\n\n"
    "X-MICROSOFT-SKYPETEAMSMEETINGURL:https://teams.microsoft.com/l/meetup-join/19%3ameeting_x%40thread.v2/0\n"
    "END:VEVENT\n");

TEST(CalendarPartReaderTest, ReadsAnOutlookRequestInItsWindowsZone) {
  const std::optional<StatedEvent> event = readCalendarPart(outlookRequest);
  ASSERT_TRUE(event);
  EXPECT_EQ(event->provenance, u"calendar invitation"_s);
  EXPECT_EQ(event->title, u"Design review"_s);
  // The VTIMEZONE starts daylight time on the second Sunday of March, which is 8 March 2026, so
  // the offset is -0700 and 10:00 local is 17:00Z.
  EXPECT_EQ(event->start, at("2026-03-12T17:00:00Z"));  // daylight time has begun
  EXPECT_EQ(event->end, at("2026-03-12T18:30:00Z"));
  EXPECT_EQ(event->timeZone, u"America/Los_Angeles"_s);
  // The backslash-escaped comma in the property value is unescaped.
  EXPECT_EQ(event->location, u"Building 4, Room 210"_s);
  // The link keeps its lower-case escapes, as the organiser's program wrote it.
  EXPECT_EQ(event->url, EventLink(u"https://teams.microsoft.com/l/meetup-join/19%3ameeting_x%40thread.v2/0"_s));
  // METHOD:REQUEST and no STATUS line, so the event is not cancelled.
  EXPECT_FALSE(event->cancelled);
}

TEST(CalendarPartReaderTest, ReadsTimesOfEveryForm) {
  struct Case {
    const char* lines;
    std::optional<StatedTime> start;
    std::optional<StatedTime> end;
    std::optional<QString> zone;
  };
  // Each case is one form: UTC, whole-day dates, floating time with a duration, a path-style TZID
  // with no end, and a quoted TZID with P1D. The last case has month 13 and day 40, so the event
  // is still read but has no start.
  const Case cases[] = {
      {"DTSTART:20260312T180000Z\nDTEND:20260312T190000Z\n", at("2026-03-12T18:00:00Z"), at("2026-03-12T19:00:00Z"),
       std::nullopt},
      {"DTSTART;VALUE=DATE:20260320\nDTEND;VALUE=DATE:20260322\n", WholeDay{QDate(2026, 3, 20)},
       WholeDay{QDate(2026, 3, 22)}, std::nullopt},
      {"DTSTART:20260312T100000\nDURATION:PT1H30M\n", FloatingTime{QDate(2026, 3, 12), QTime(10, 0)},
       FloatingTime{QDate(2026, 3, 12), QTime(11, 30)}, std::nullopt},
      {"DTSTART;TZID=/freeassociation.sourceforge.net/Tzfile/Europe/Berlin:20260312T100000\n",
       at("2026-03-12T09:00:00Z"), std::nullopt, u"Europe/Berlin"_s},
      {"DTSTART;TZID=\"America/New_York\":20260312T100000\nDURATION:P1D\n", at("2026-03-12T14:00:00Z"),
       at("2026-03-13T14:00:00Z"), u"America/New_York"_s},
      {"DTSTART:20261340T100000\n", std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    // Each case gets a SUMMARY, so only the time lines differ between cases.
    const auto event = readCalendarPart(calendar(QByteArray("BEGIN:VEVENT\nSUMMARY:x\n") + c.lines + "END:VEVENT\n"));
    ASSERT_TRUE(event) << c.lines;
    EXPECT_EQ(event->start, c.start) << c.lines;
    EXPECT_EQ(event->end, c.end) << c.lines;
    EXPECT_EQ(event->timeZone, c.zone) << c.lines;
  }
}

// A zone that only the message's own VTIMEZONE explains still gives the right instant.
TEST(CalendarPartReaderTest, UnknownZoneNamesUseTheMessagesOwnZoneDescription) {
  // The zone has one fixed +0530 offset, so 10:00 local is 04:30Z. No IANA name exists for it,
  // which leaves timeZone empty.
  const auto event = readCalendarPart(
      calendar("BEGIN:VTIMEZONE\nTZID:Customized Time Zone\nBEGIN:STANDARD\nDTSTART:16010101T000000\n"
               "TZOFFSETFROM:+0530\nTZOFFSETTO:+0530\nEND:STANDARD\nEND:VTIMEZONE\n"
               "BEGIN:VEVENT\nSUMMARY:Sync\nDTSTART;TZID=Customized Time Zone:20260312T100000\nEND:VEVENT\n"));
  ASSERT_TRUE(event);
  EXPECT_EQ(event->start, at("2026-03-12T04:30:00Z"));
  EXPECT_EQ(event->timeZone, std::nullopt);
}

TEST(CalendarPartReaderTest, FindsTheMeetingLinkAndTheCancellation) {
  // The description holds two links and the event also has a URL property, yet the meeting-service
  // link in the description is the one expected. METHOD:CANCEL marks the event cancelled.
  const auto google = readCalendarPart(
      calendar("METHOD:CANCEL\nBEGIN:VEVENT\nSUMMARY:Standup\nDTSTART:20260312T150000Z\n"
               "DESCRIPTION:Details: https://example.com/agenda\\nJoin: https://meet.google.com/abc-defg-hij\n"
               "URL:https://calendar.example.com/event?eid=1\nEND:VEVENT\n"));
  ASSERT_TRUE(google);
  EXPECT_EQ(google->url, QUrl(u"https://meet.google.com/abc-defg-hij"_s));
  EXPECT_TRUE(google->cancelled);

  // A meeting address written as the location is the link, not the place.
  const auto zoom = readCalendarPart(calendar(
      "BEGIN:VEVENT\nSUMMARY:1:1\nSTATUS:CANCELLED\nLOCATION:https://us02web.zoom.us/j/8512345678\nEND:VEVENT\n"));
  ASSERT_TRUE(zoom);
  EXPECT_EQ(zoom->location, std::nullopt);
  EXPECT_EQ(zoom->url, QUrl(u"https://us02web.zoom.us/j/8512345678"_s));
  EXPECT_TRUE(zoom->cancelled);

  // With no other link, the URL property itself becomes the link.
  const auto page =
      readCalendarPart(calendar("BEGIN:VEVENT\nSUMMARY:Talk\nURL:https://events.example.org/42\nEND:VEVENT\n"));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->url, QUrl(u"https://events.example.org/42"_s));
}

TEST(CalendarPartReaderTest, AMeetingServiceIsNoPlaceButTheRoomBesideItStays) {
  // Escaped semicolons split the location into parts. Meeting-service parts and empty trailing
  // parts are dropped. When no part is a service, the whole text stays with its escapes removed.
  const std::pair<const char*, std::optional<QString>> cases[] = {
      {"Microsoft Teams Meeting", std::nullopt},
      {"Harbor Room\\; Microsoft Teams Meeting", u"Harbor Room"_s},
      {"Microsoft Teams Meeting\\;Room 4.12\\;", u"Room 4.12"_s},
      {"Building 4\\; Room 210", u"Building 4; Room 210"_s},
  };
  for (const auto& [location, expected] : cases) {
    const auto event =
        readCalendarPart(calendar(QByteArray("BEGIN:VEVENT\nSUMMARY:Sync\nLOCATION:") + location + "\nEND:VEVENT\n"));
    ASSERT_TRUE(event) << location;
    EXPECT_EQ(event->location, expected) << location;
  }
}

TEST(CalendarPartReaderTest, PrefersTheSeriesOverItsExceptions) {
  // The exception carrying RECURRENCE-ID comes first, yet the RRULE series is chosen.
  const auto event = readCalendarPart(
      calendar("BEGIN:VEVENT\nSUMMARY:Moved one\nRECURRENCE-ID:20260319T150000Z\nDTSTART:20260320T150000Z\nEND:VEVENT\n"
               "BEGIN:VEVENT\nSUMMARY:Weekly sync\nDTSTART:20260312T150000Z\nRRULE:FREQ=WEEKLY\nEND:VEVENT\n"));
  ASSERT_TRUE(event);
  EXPECT_EQ(event->title, u"Weekly sync"_s);
}

TEST(CalendarPartReaderTest, TextWithoutAnEventGivesNothing) {
  // Inputs are empty, not a calendar, an event-less calendar, an unterminated VTODO, and a
  // truncated VEVENT with a four-digit DTSTART. Returning an event is allowed, but it must have no
  // start.
  for (const QByteArray& text : {QByteArray(), QByteArray("not a calendar"), calendar("METHOD:PUBLISH\n"),
                                 QByteArray("BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nSUMMARY:x\r\n"),
                                 QByteArray("BEGIN:VEVENT\r\nDTSTART:2026\r\nSUMMARY:cut off")}) {
    const auto event = readCalendarPart(text);
    if (event) {
      EXPECT_EQ(event->start, std::nullopt) << text.constData();
    }
  }
}

TEST(CalendarTimeZoneTest, PlacesIanaWindowsAndPathNames) {
  const std::pair<QString, std::optional<QString>> cases[] = {
      {u"Europe/Berlin"_s, u"Europe/Berlin"_s},
      {u"Pacific Standard Time"_s, u"America/Los_Angeles"_s},
      {u"W. Europe Standard Time"_s, u"Europe/Berlin"_s},
      {u"GMT Standard Time"_s, u"Europe/London"_s},
      {u"/mozilla.org/20050126_1/America/Argentina/Buenos_Aires"_s, u"America/Argentina/Buenos_Aires"_s},
      {u"Customized Time Zone"_s, std::nullopt},
      {u""_s, std::nullopt},
  };
  // Path-style names keep only their IANA tail. Unknown and empty names give no zone.
  for (const auto& [tzid, expected] : cases) EXPECT_EQ(ianaTimeZone(tzid), expected) << tzid.toStdString();
}

}  // namespace
}  // namespace quorbel
