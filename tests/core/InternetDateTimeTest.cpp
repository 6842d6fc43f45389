/*
 * Checks the internet date-time helpers against one fixed instant, counted in seconds since the
 * epoch. It covers formatting in UTC with whole seconds, formatting in a named zone with that
 * zone's offset, and strict parsing that accepts only a complete date-time that ends in a zone.
 */
#include "core/InternetDateTime.h"

#include <QList>

#include <gtest/gtest.h>

namespace quorbel {
namespace {

constexpr Instant march3At143005 = 1741012205;  // 2025-03-03T14:30:05Z

TEST(InternetDateTimeTest, FormatsUtcWholeSeconds) {
  EXPECT_EQ(formatInternetDateTime(march3At143005), QStringLiteral("2025-03-03T14:30:05Z"));
  // The fraction is dropped rather than rounded, so 0.999 s later still prints the same second.
  EXPECT_EQ(formatInternetDateTime(march3At143005 + 0.999), QStringLiteral("2025-03-03T14:30:05Z"));
  // Half a second before the epoch prints the last second before it, so the cut is a floor and not
  // a move toward zero.
  EXPECT_EQ(formatInternetDateTime(-0.5), QStringLiteral("1969-12-31T23:59:59Z"));
}

TEST(InternetDateTimeTest, FormatsLocalTimesWithTheZonesOffsetThere) {
  struct Case {
    Instant instant;
    const char* zone;
    const char* expected;
  };
  const QList<Case> cases = {
      {march3At143005, "America/Los_Angeles", "2025-03-03T06:30:05-08:00"},
      {march3At143005, "Asia/Kolkata", "2025-03-03T20:00:05+05:30"},
      {march3At143005, "America/St_Johns", "2025-03-03T11:00:05-03:30"},
      {march3At143005 + 120 * 86'400, "Europe/Berlin", "2025-07-01T16:30:05+02:00"},  // summer time
      {march3At143005 + 0.25, "UTC", "2025-03-03T14:30:05.250+00:00"},
      {march3At143005 + 0.0004, "UTC", "2025-03-03T14:30:05+00:00"},  // rounds to the millisecond
      {march3At143005, "No/Such_Zone", "2025-03-03T14:30:05+00:00"},
  };
  for (const Case& c : cases) {
    // The last three cases cover other rules: a quarter second is written to the millisecond,
    // 0.0004 s rounds to zero and then no fraction appears at all, and an unknown zone name falls
    // back to an offset of zero.
    EXPECT_EQ(formatLocalDateTime(c.instant, QString::fromLatin1(c.zone)), QString::fromLatin1(c.expected)) << c.zone;
  }
}

TEST(InternetDateTimeTest, ParsesWithAndWithoutFractionButOnlyWithAZone) {
  struct Case {
    const char* text;
    std::optional<Instant> expected;
  };
  const QList<Case> cases = {
      {"2025-03-03T14:30:05Z", march3At143005},
      {"2025-03-03T14:30:05.000Z", march3At143005},
      {"2025-03-03T14:30:05.250Z", march3At143005 + 0.25},
      {"2025-03-03T16:30:05+02:00", march3At143005},
      {"2025-03-03T11:00:05-03:30", march3At143005},
      {"2024-02-29T00:00:00Z", 1709164800},
      {"2025-03-03T14:30:05", std::nullopt},
      {"2025-03-03 14:30:05Z", std::nullopt},
      {"2025-03-03T14:30:05.Z", std::nullopt},
      {"2025-02-29T00:00:00Z", std::nullopt},
      {"2025-03-03T24:00:00Z", std::nullopt},
      {"2025-03-03T14:30:05+0200", std::nullopt},
      {"2025-03-03T14:30:05Z ", std::nullopt},
      {"not a date", std::nullopt},
      {"", std::nullopt},
  };
  // The rejected texts are these: one with no zone, one with a space for the 'T', a dot with no
  // digits, a day that does not exist, hour 24, an offset without its colon, a trailing space,
  // text that is no date, and empty text.
  for (const Case& c : cases) EXPECT_EQ(parseInternetDateTime(QString::fromLatin1(c.text)), c.expected) << c.text;
}

}  // namespace
}  // namespace quorbel
