/*
 * Checks the time zone formatting helpers against fixed instants. timeZoneLabel and
 * localizedZoneName must give the offset and name in force at the given instant, and
 * timeZoneChoices must label every zone at the event's date with the event's zone first.
 * timeZonePreviewRows must list the system zone, then the draft's zone. Results depend on the
 * tests running in Europe/Berlin.
 */
#include "review/ReviewFormatting.h"
#include "review/TimeZoneChoices.h"

#include <gtest/gtest.h>

namespace quorbel {
namespace {

// Noon UTC on the fifteenth of January and of July: midwinter or midsummer in both hemispheres,
// far from any clock change.
constexpr Instant january15At1200Utc = 1768478400;
constexpr Instant july15At1200Utc = 1784116800;

struct ZoneAtDate {
  const char* zone;
  Instant at;
  const char* label;
  const char* name;
};

// Offsets and names follow the date asked about: daylight saving in the
// northern summer, in the southern summer, and never in zones without it.
TEST(TimeZoneChoices, LabelsAndNamesAreThoseInForceAtTheDate) {
  const ZoneAtDate cases[] = {
      {"America/New_York", january15At1200Utc, "America/New_York (GMT-05:00)", "Eastern Standard Time"},
      {"America/New_York", july15At1200Utc, "America/New_York (GMT-04:00)", "Eastern Daylight Time"},
      {"Europe/Berlin", january15At1200Utc, "Europe/Berlin (GMT+01:00)", "Central European Standard Time"},
      {"Europe/Berlin", july15At1200Utc, "Europe/Berlin (GMT+02:00)", "Central European Summer Time"},
      {"Australia/Sydney", january15At1200Utc, "Australia/Sydney (GMT+11:00)", "Australian Eastern Daylight Time"},
      {"Australia/Sydney", july15At1200Utc, "Australia/Sydney (GMT+10:00)", "Australian Eastern Standard Time"},
      {"America/Phoenix", january15At1200Utc, "America/Phoenix (GMT-07:00)", "Mountain Standard Time"},
      {"America/Phoenix", july15At1200Utc, "America/Phoenix (GMT-07:00)", "Mountain Standard Time"},
      {"Asia/Tokyo", july15At1200Utc, "Asia/Tokyo (GMT+09:00)", "Japan Standard Time"},
  };
  for (const ZoneAtDate& example : cases) {
    // Each failure names the zone and instant it came from.
    SCOPED_TRACE(::testing::Message() << example.zone << " at " << example.at);
    const QString zone = QString::fromLatin1(example.zone);
    EXPECT_EQ(timeZoneLabel(zone, example.at), QString::fromLatin1(example.label));
    EXPECT_EQ(localizedZoneName(zone, example.at), QString::fromLatin1(example.name));
  }
}

TEST(TimeZoneChoices, EveryChoiceIsLabelledAtTheEventDate) {
  // In July Sydney is on standard time (+10) while New York and London are on daylight time, so
  // one list mixes both.
  const QList<TimeZoneChoice> summer = timeZoneChoices(QStringLiteral("Australia/Sydney"), july15At1200Utc);
  ASSERT_GE(summer.size(), 3);
  EXPECT_EQ(summer[0],
            (TimeZoneChoice{QStringLiteral("Australia/Sydney"), QStringLiteral("Australia/Sydney (GMT+10:00)")}));
  EXPECT_TRUE(summer.contains(
      TimeZoneChoice{QStringLiteral("America/New_York"), QStringLiteral("America/New_York (GMT-04:00)")}));
  EXPECT_TRUE(
      summer.contains(TimeZoneChoice{QStringLiteral("Europe/London"), QStringLiteral("Europe/London (GMT+01:00)")}));
}

// The tests run in Europe/Berlin, so the first row names the system zone.
TEST(TimeZoneChoices, PreviewNamesTheSystemZoneAsItIsOnTheEventDay) {
  for (const auto& [start, name] : {std::pair{january15At1200Utc, "Central European Standard Time"},
                                    std::pair{july15At1200Utc, "Central European Summer Time"}}) {
    EventDraft draft = blankDraft(QStringLiteral("Call"), QStringLiteral("America/New_York"));
    draft.start = start;
    const QList<TimeZonePreviewRow> rows = timeZonePreviewRows(draft);
    // Two rows: the system zone, subtitled with its name on that day, and the draft's zone,
    // subtitled with its identifier.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].subtitle, QString::fromLatin1(name));
    EXPECT_EQ(rows[1].subtitle, QStringLiteral("America/New_York"));
  }
}

}  // namespace
}  // namespace quorbel
