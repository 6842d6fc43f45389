/*
 * Tests DateCalendar's conversions between instants and wall-clock components in one named zone.
 * It covers fractional seconds, dates that overflow, days shortened by daylight saving, and an
 * unknown zone.
 */
#include "core/DateCalendar.h"

#include <gtest/gtest.h>

namespace quorbel {
namespace {

constexpr Instant march3At143005 = 1741012205;  // 2025-03-03T14:30:05Z

TEST(DateCalendarTest, ReadsComponentsInItsZone) {
  const DateCalendar kolkata(QStringLiteral("Asia/Kolkata"));
  // Kolkata is UTC+5:30, 19800 seconds. So 14:30:05 UTC reads as 20:00:05 local time, and ten
  // hours later is already 4 March there.
  EXPECT_EQ(kolkata.secondsFromUtc(march3At143005), 19800);
  EXPECT_EQ(kolkata.day(march3At143005 + 10 * 3600), (CalendarDay{2025, 3, 4}));
  // The quarter second added to the instant comes back as 250 milliseconds.
  EXPECT_EQ(kolkata.components(march3At143005 + 0.25),
            (CalendarComponents{.year = 2025, .month = 3, .day = 3, .hour = 20, .second = 5, .millisecond = 250}));
  EXPECT_EQ(kolkata.instant({.year = 2025, .month = 3, .day = 3, .hour = 20, .second = 5}), march3At143005);
  EXPECT_EQ(kolkata.instant({.year = 2025, .month = 3, .day = 3, .hour = 20, .millisecond = 250}),
            march3At143005 - 5 + 0.25);
  // 31 February is not rejected; it rolls over into 3 March.
  EXPECT_EQ(kolkata.instant({.year = 2025, .month = 2, .day = 31}),
            kolkata.instant({.year = 2025, .month = 3, .day = 3}));  // lenient
  // 2^40 milliseconds is too large to convert, so no instant comes back.
  EXPECT_FALSE(kolkata.instant({.year = 2025, .month = 3, .day = 3, .millisecond = qint64(1) << 40}));

  const DateCalendar berlin(QStringLiteral("Europe/Berlin"));
  const Instant springForward = *berlin.instant({.year = 2025, .month = 3, .day = 30, .hour = 12});
  EXPECT_EQ(berlin.secondsFromUtc(springForward), 7200);
  EXPECT_EQ(berlin.startOfDay(springForward), berlin.instant({.year = 2025, .month = 3, .day = 30}));
  // Berlin's clocks jump ahead early on 30 March, before noon. So noon to the next noon is a full
  // 24 hours, while midnight to midnight spans the 23-hour day.
  EXPECT_EQ(*berlin.addingDays(springForward, 1) - springForward, 24 * 3600);  // same wall-clock time
  EXPECT_EQ(*berlin.addingDays(*berlin.startOfDay(springForward), 1) - *berlin.startOfDay(springForward), 23 * 3600);
  // An unknown zone reads as an offset of zero.
  EXPECT_EQ(DateCalendar(QStringLiteral("No/Such_Zone")).secondsFromUtc(springForward), 0);
}

}  // namespace
}  // namespace quorbel
