/*
 * Tests the vdir reading functions directly. overlappingEvents must expand recurrence rules inside
 * a one-hour window under an ExpansionBudget. The budget's own per-query, per-file and time limits
 * are tested separately. hasRecurringEvents must decide from an event's own properties alone
 * whether a file recurs. Helpers wrap bare event lines in a calendar with a fixed UID and reduce
 * the result to minute offsets from 14:00 Berlin, or nullopt when the file is left out.
 */
#include "CalendarTestSupport.h"
#include "calendar/VdirEventReading.h"
#include "calendar/VdirEventText.h"

#include <gtest/gtest.h>

#include <chrono>

namespace quorbel {
namespace {

using testing::march10At1400Berlin;

// The calendar the read events are given. Its third and fourth fields, the account and the swatch,
// are empty.
const StoreCalendar shared{QStringLiteral("shared"), QStringLiteral("Shared"), std::nullopt, std::nullopt};

QByteArray calendarWith(const QString& eventLines) {
  return (QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//EN\r\nBEGIN:VEVENT\r\nUID:e\r\n") +
          eventLines + QStringLiteral("END:VEVENT\r\nEND:VCALENDAR\r\n"))
      .toUtf8();
}

// Starts of the occurrences overlapping the hour from 14:00 Berlin on 10 March
// 2026, in minutes from its start.
std::optional<QList<int>> minutesInTheHour(const QString& eventLines) {
  // forQuery gives the budget a real query would use, so these cases also check that long-running
  // series fit within it.
  ExpansionBudget budget = ExpansionBudget::forQuery();
  const auto events = overlappingEvents(calendarWith(eventLines), shared, march10At1400Berlin,
                                        march10At1400Berlin + 3600, testing::berlin, budget);
  if (!events) return std::nullopt;
  QList<int> minutes;
  // Negative values are occurrences that began before 14:00 and still run into the window.
  for (const StoreEvent& event : *events) minutes.append(static_cast<int>((*event.start - march10At1400Berlin) / 60));
  return minutes;
}

// A start with neither a zone nor Z is read in the Berlin zone passed in, so the weekly 13:30
// start gives -30. The all-day yearly date starts at Berlin midnight, 14 hours before the window,
// giving -840. The rule ending last year gives nothing, and so does COUNT=100, which ran out long
// ago. The last rule fires at 0, 15, 30 and 45, and EXDATE removes 30.
TEST(VdirEventReadingTest, SeriesSinceLongAgoAreWalkedFromTheWindow) {
  const struct {
    const char* lines;
    QList<int> minutes;
  } cases[] = {
      {"DTSTART;TZID=Europe/Berlin:20200106T143000\r\nDURATION:PT30M\r\nRRULE:FREQ=DAILY\r\n", {30}},
      // Began before the window and still runs in it.
      {"DTSTART:20200107T133000\r\nDURATION:PT1H\r\nRRULE:FREQ=WEEKLY;BYDAY=TU\r\n", {-30}},
      {"DTSTART:20200101T030000Z\r\nDURATION:PT10M\r\nRRULE:FREQ=HOURLY;INTERVAL=7\r\n", {0}},
      {"DTSTART;TZID=Europe/Berlin:20200101T000500\r\nDURATION:PT1M\r\nRRULE:FREQ=MINUTELY;INTERVAL=7\r\n",
       {3, 10, 17, 24, 31, 38, 45, 52, 59}},
      {"DTSTART;VALUE=DATE:20200310\r\nRRULE:FREQ=YEARLY\r\n", {-14 * 60}},
      {"DTSTART;TZID=Europe/Berlin:20200110T140000\r\nDURATION:PT1H\r\n"
       "RRULE:FREQ=MONTHLY;UNTIL=20251231T000000Z\r\n",
       {}},
      // A COUNT is counted from the first occurrence.
      {"DTSTART;TZID=Europe/Berlin:20200101T141500\r\nDURATION:PT15M\r\nRRULE:FREQ=DAILY;COUNT=3000\r\n", {15}},
      {"DTSTART;TZID=Europe/Berlin:20200101T141500\r\nDURATION:PT15M\r\nRRULE:FREQ=DAILY;COUNT=100\r\n", {}},
      // 219,000 occurrences before the window: more than a file may walk.
      {"DTSTART;TZID=Europe/Berlin:20200101T000000\r\nDURATION:PT5M\r\nRRULE:FREQ=MINUTELY;INTERVAL=15\r\n"
       "EXDATE;TZID=Europe/Berlin:20260310T143000\r\n",
       {0, 15, 45}},
  };
  for (const auto& series : cases) {
    EXPECT_EQ(minutesInTheHour(QString::fromUtf8(series.lines)), series.minutes) << series.lines;
  }
}

// 200 identical SECONDLY rules would make 720,000 occurrences in the hour. That exceeds the
// budget, so the whole file gives nullopt rather than a partial list. A single such rule from
// 13:30Z (14:30 Berlin) gives 1,800, one per second up to the window's end, which fits.
TEST(VdirEventReadingTest, RulesBeyondTheBudgetLeaveTheFileOut) {
  // Each of these rules has 3,600 occurrences in the window itself.
  QString runaway = QStringLiteral("DTSTART:20260310T120000Z\r\nDURATION:PT1S\r\n");
  for (int rule = 0; rule < 200; ++rule) runaway += QStringLiteral("RRULE:FREQ=SECONDLY\r\n");
  EXPECT_EQ(minutesInTheHour(runaway), std::nullopt);
  EXPECT_EQ(
      minutesInTheHour(QStringLiteral("DTSTART:20260310T133000Z\r\nDURATION:PT1S\r\nRRULE:FREQ=SECONDLY\r\n"))->size(),
      1800);
}

TEST(VdirEventReadingTest, TheBudgetIsSharedByTheQueryAndCappedPerFile) {
  // The calls show a query total of 5 and a per-file cap of 3. The first file takes 3 and is then
  // refused. startFile resets the file count, so the second file takes the remaining 2. A third
  // file gets nothing because the query total is spent.
  ExpansionBudget budget(5, 3, std::chrono::hours(1));
  EXPECT_TRUE(budget.take() && budget.take() && budget.take());
  EXPECT_FALSE(budget.take());
  budget.startFile();
  EXPECT_TRUE(budget.take() && budget.take());
  EXPECT_FALSE(budget.take());
  budget.startFile();
  EXPECT_FALSE(budget.take());

  // With a zero time limit the very first take fails, so the deadline alone can stop an expansion.
  ExpansionBudget timedOut(5, 3, std::chrono::seconds(0));
  EXPECT_FALSE(timedOut.take());
}

// RRULE, lower-case rrule, RDATE and RECURRENCE-ID each mark a file as recurring, but only as
// property names. The same words inside a DESCRIPTION value or its folded continuation do not
// count. LF-only line endings are accepted, and empty input is not recurring. The VTIMEZONE in
// these cases carries an RRULE of its own, which must not count either.
TEST(VdirEventReadingTest, OnlyAnEventsOwnRulesMakeItRecurring) {
  const QByteArray berlinZone =
      "BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\nBEGIN:DAYLIGHT\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\n"
      "DTSTART:19810329T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\nEND:DAYLIGHT\r\nEND:VTIMEZONE\r\n";
  const auto withEvent = [&](const QByteArray& eventLines) {
    return "BEGIN:VCALENDAR\r\n" + berlinZone +
           "BEGIN:VEVENT\r\nUID:e\r\nDTSTART;TZID=Europe/Berlin:20260310T140000\r\n" + eventLines +
           "END:VEVENT\r\nEND:VCALENDAR\r\n";
  };
  const struct {
    QByteArray text;
    bool recurring;
  } cases[] = {
      {withEvent("DURATION:PT1H\r\n"), false},
      {withEvent("RRULE:FREQ=WEEKLY\r\n"), true},
      {withEvent("rrule:FREQ=DAILY;COUNT=3\r\n"), true},
      {withEvent("RDATE;TZID=Europe/Berlin:20260312T140000\r\n"), true},
      {withEvent("RECURRENCE-ID;TZID=Europe/Berlin:20260310T100000\r\n"), true},
      // Words in a text value or its folded continuation are no rules.
      {withEvent("DESCRIPTION:RRULE:FREQ=DAILY is how the series repeats\r\n"), false},
      {withEvent("DESCRIPTION:Our series repeats with\r\n RRULE:FREQ=DAILY\r\n"), false},
      {"BEGIN:VCALENDAR\nBEGIN:VEVENT\nUID:e\nDTSTART:20260310T130000Z\nRRULE:FREQ=DAILY\nEND:VEVENT\nEND:VCALENDAR\n",
       true},
      {"", false},
  };
  for (const auto& file : cases) EXPECT_EQ(hasRecurringEvents(file.text), file.recurring) << file.text.constData();

  // What the store itself writes for a zoned event is read once, not per query.
  StoreEvent event;
  event.identifier = QStringLiteral("e");
  event.title = QStringLiteral("Review");
  event.start = march10At1400Berlin;
  event.end = march10At1400Berlin + 3600;
  event.timeZoneIdentifier = testing::berlin;
  // The written text contains an RRULE, yet the file must count as non-recurring, so only rules
  // among the event's own properties decide.
  const QByteArray written = vdirEventText(event, march10At1400Berlin).toUtf8();
  ASSERT_TRUE(written.contains("RRULE"));
  EXPECT_FALSE(hasRecurringEvents(written));
}

}  // namespace
}  // namespace quorbel
