#include "core/DateResolution.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>

namespace quorbel {
namespace {

struct Component {
  const char* name;
  qint64 value;
  bool certain;
};

ChronoComponentSnapshot snapshot(std::initializer_list<Component> components) {
  ChronoComponentSnapshot result;
  for (const Component& component : components) {
    result.values.insert(QString::fromLatin1(component.name), component.value);
    if (component.certain) result.certain.insert(QString::fromLatin1(component.name));
  }
  return result;
}

class DateResolutionTest : public ::testing::Test {
 protected:
  const DateCalendar calendar{QStringLiteral("Europe/Berlin")};

  Instant berlin(int year, int month, int day, int hour = 0, int minute = 0) const {
    return *calendar.instant({.year = year, .month = month, .day = day, .hour = hour, .minute = minute});
  }

  // "Tuesday, 4 March": a stated date with the implied noon.
  ChronoParseCandidate dateOnly(qsizetype index = 0) const {
    return {
        QStringLiteral("Tuesday, 4 March"),
        index,
        16,
        berlin(2025, 3, 4),
        std::nullopt,
        snapshot(
            {{"year", 2025, false}, {"month", 3, true}, {"day", 4, true}, {"weekday", 2, true}, {"hour", 12, false}}),
        std::nullopt,
        std::nullopt};
  }

  // "10:00 - 11:30" read on the reference day.
  ChronoParseCandidate timeRange(qsizetype index) const {
    return {QStringLiteral("10:00 - 11:30"),
            index,
            13,
            berlin(2025, 3, 3, 10),
            berlin(2025, 3, 3, 11, 30),
            snapshot({{"day", 3, false}, {"hour", 10, true}, {"minute", 0, true}}),
            snapshot({{"day", 3, false}, {"hour", 11, true}, {"minute", 30, true}}),
            std::nullopt};
  }

  ChronoParseCandidate weekdayWithTime(qsizetype index = 0) const {
    return {QStringLiteral("Friday at 3pm"),
            index,
            13,
            berlin(2025, 3, 7, 15),
            std::nullopt,
            snapshot({{"day", 7, false}, {"weekday", 5, true}, {"hour", 15, true}, {"minute", 0, true}}),
            std::nullopt,
            std::nullopt};
  }
};

TEST_F(DateResolutionTest, ConfidenceFollowsWhatTheTextStated) {
  ChronoParseCandidate withEnd = weekdayWithTime();
  withEnd.endDate = withEnd.startDate + 1800;
  ChronoParseCandidate timeOnly = timeRange(0);
  timeOnly.endDate.reset();
  EXPECT_EQ(chronoConfidence(withEnd), 0.98);
  EXPECT_EQ(chronoConfidence(weekdayWithTime()), 0.95);
  EXPECT_EQ(chronoConfidence(dateOnly()), 0.8);
  EXPECT_EQ(chronoConfidence(timeOnly), 0.7);
  EXPECT_EQ(chronoConfidence(timeRange(0)), 0.75);
}

TEST_F(DateResolutionTest, WeekdayWithTimeLastsAnHour) {
  const std::optional<DraftDate> date = resolveDate({weekdayWithTime()}, calendar);
  ASSERT_TRUE(date);
  EXPECT_EQ(*date, (DraftDate{berlin(2025, 3, 7, 15), berlin(2025, 3, 7, 16), false, QStringLiteral("Friday at 3pm"),
                              FieldSource::chrono(QStringLiteral("Friday at 3pm"), 0.95)}));
}

TEST_F(DateResolutionTest, DateLineAndNearbyTimeLineCombine) {
  const QList<ChronoParseCandidate> candidates = {dateOnly(6), timeRange(6 + 16 + 5)};
  const QString label = QStringLiteral("Tuesday, 4 March + 10:00 - 11:30");
  const DraftDate combined{berlin(2025, 3, 4, 10), berlin(2025, 3, 4, 11, 30), false, label,
                           FieldSource::chrono(label, 0.82)};
  EXPECT_EQ(combineDateWithTime(candidates, calendar), combined);
  EXPECT_EQ(resolveDate(candidates, calendar), combined);

  const QList<ParseAlternative> alternatives = alternativeReadings(candidates, calendar);
  ASSERT_EQ(alternatives.size(), 3);
  EXPECT_EQ(alternatives[0].label, QStringLiteral("Tuesday, 4 March"));
  EXPECT_TRUE(alternatives[0].allDay);
  EXPECT_EQ(alternatives[0].start, berlin(2025, 3, 4));
  EXPECT_EQ(alternatives[1].label, QStringLiteral("10:00 - 11:30"));
  EXPECT_EQ(alternatives[1].end, berlin(2025, 3, 3, 11, 30));
  EXPECT_EQ(alternatives[1].source, FieldSource::chrono(QStringLiteral("10:00 - 11:30"), 0.75));
  EXPECT_EQ(alternatives[2].label, label);
  EXPECT_EQ(alternatives[2].start, combined.start);
  EXPECT_EQ(alternatives[2].end, combined.end);
  EXPECT_FALSE(alternatives[2].allDay);
  EXPECT_EQ(alternatives[2].source, FieldSource::chrono(label, 0.78));
  EXPECT_NE(alternatives[0].id, alternatives[2].id);
}

TEST_F(DateResolutionTest, FollowersAreAtMost180CodeUnitsAway) {
  // Distance counted from the end of the date's match (index 0 + length 16).
  EXPECT_TRUE(combineDateWithTime({dateOnly(), timeRange(16 + 180)}, calendar));
  EXPECT_FALSE(combineDateWithTime({dateOnly(), timeRange(16 + 181)}, calendar));
  EXPECT_FALSE(combineDateWithTime({dateOnly(20), timeRange(19)}, calendar));  // a time before the date
  // Positions come from the script: ones at the edge of the integer range find nothing.
  const qsizetype largest = std::numeric_limits<qsizetype>::max();
  EXPECT_FALSE(combineDateWithTime({dateOnly(largest - 4), timeRange(largest)}, calendar));
  EXPECT_FALSE(combineDateWithTime({dateOnly(), timeRange(std::numeric_limits<qsizetype>::min())}, calendar));

  const std::optional<DraftDate> apart = resolveDate({dateOnly(), timeRange(16 + 181)}, calendar);
  ASSERT_TRUE(apart);
  EXPECT_TRUE(apart->allDay);
  EXPECT_EQ(apart->start, berlin(2025, 3, 4));
  EXPECT_EQ(apart->end, berlin(2025, 3, 5));
  EXPECT_EQ(apart->source, FieldSource::chrono(QStringLiteral("Tuesday, 4 March"), 0.8));
}

TEST_F(DateResolutionTest, NearestFollowerWinsAndOnlyItIsTriedForTheMainReading) {
  ChronoParseCandidate later = timeRange(60);
  later.matchedText = QStringLiteral("14:00");
  later.startComponents = snapshot({{"hour", 14, true}, {"minute", 0, true}});
  later.endComponents.reset();
  ChronoParseCandidate nearest = timeRange(30);
  nearest.startComponents.values.remove(QStringLiteral("hour"));  // cannot be put on a date

  // Listed out of text order: followers are sorted by position.
  const QList<ChronoParseCandidate> candidates = {dateOnly(), later, nearest};
  const std::optional<DraftDate> resolved = resolveDate(candidates, calendar);
  ASSERT_TRUE(resolved);
  EXPECT_TRUE(resolved->allDay);  // the nearest follower failed, so no combination

  const QList<ParseAlternative> alternatives = alternativeReadings(candidates, calendar);
  ASSERT_EQ(alternatives.size(), 4);
  EXPECT_EQ(alternatives[3].label, QStringLiteral("Tuesday, 4 March + 14:00"));
  EXPECT_EQ(alternatives[3].start, berlin(2025, 3, 4, 14));
  EXPECT_EQ(alternatives[3].end, berlin(2025, 3, 4, 15));  // no end: one hour
}

TEST_F(DateResolutionTest, BestCandidatePrefersDateWithTimeThenTheEarlierOne) {
  ChronoParseCandidate secondDate = dateOnly(40);
  secondDate.matchedText = QStringLiteral("5 March");
  secondDate.startDate = berlin(2025, 3, 5);
  EXPECT_EQ(resolveDate({dateOnly(), secondDate}, calendar)->matchedText, QStringLiteral("Tuesday, 4 March"));
  EXPECT_EQ(resolveDate({dateOnly(), weekdayWithTime(40)}, calendar)->matchedText, QStringLiteral("Friday at 3pm"));

  ChronoParseCandidate range = dateOnly(80);  // a range of days scores 0.85 - 0.05 against 0.95 + 0.35
  range.endDate = berlin(2025, 3, 6);
  EXPECT_EQ(resolveDate({range, weekdayWithTime(0)}, calendar)->matchedText, QStringLiteral("Friday at 3pm"));
}

TEST_F(DateResolutionTest, TimesAloneGiveNoMainDateButAreOffered) {
  const QList<ChronoParseCandidate> candidates = {timeRange(0), timeRange(40)};
  EXPECT_FALSE(resolveDate(candidates, calendar));
  EXPECT_EQ(alternativeReadings(candidates, calendar).size(), 2);

  ChronoParseCandidate nothingStated = timeRange(0);
  nothingStated.startComponents.certain = {QStringLiteral("second"), QStringLiteral("timezoneOffset")};
  EXPECT_TRUE(alternativeReadings({nothingStated}, calendar).isEmpty());
}

TEST_F(DateResolutionTest, RangeOfDaysKeepsTheParsersInstants) {
  ChronoParseCandidate range = dateOnly();
  range.endDate = berlin(2025, 3, 6);
  range.endComponents = snapshot({{"month", 3, true}, {"day", 6, true}});
  const std::optional<DraftDate> date = resolveDate({range}, calendar);
  ASSERT_TRUE(date);
  EXPECT_FALSE(date->allDay);
  EXPECT_EQ(date->start, berlin(2025, 3, 4));
  EXPECT_EQ(date->end, berlin(2025, 3, 6));
  EXPECT_EQ(date->source.confidence, 0.85);
}

TEST_F(DateResolutionTest, AllDayReadingEndsAtTheNextDaysStartAcrossDaylightSaving) {
  ChronoParseCandidate spring = dateOnly();
  spring.startDate = berlin(2025, 3, 30, 12);
  ChronoParseCandidate autumn = dateOnly();
  autumn.startDate = berlin(2025, 10, 26, 12);
  const DraftDate short_ = *resolveDate({spring}, calendar);
  const DraftDate long_ = *resolveDate({autumn}, calendar);
  EXPECT_EQ(short_.start, berlin(2025, 3, 30));
  EXPECT_EQ(short_.end - short_.start, 23 * 3600);
  EXPECT_EQ(long_.end - long_.start, 25 * 3600);
}

TEST_F(DateResolutionTest, LongSpanWhoseEndStatedOnlyATimeEndsThatTimeOnTheStartDay) {
  struct Case {
    const char* what;
    ChronoComponentSnapshot end;
    Instant endDate;
    Instant expected;
  };
  const Instant start = berlin(2025, 3, 4, 9);
  const Instant nextDay = berlin(2025, 3, 5, 17);  // 32 hours later
  const QList<Case> cases = {
      {"hour only", snapshot({{"hour", 17, true}}), nextDay, berlin(2025, 3, 4, 17)},
      {"hour with a certain weekday", snapshot({{"weekday", 3, true}, {"hour", 17, true}, {"minute", 15, true}}),
       nextDay, berlin(2025, 3, 4, 17, 15)},
      {"a stated day keeps the end", snapshot({{"day", 5, true}, {"hour", 17, true}}), nextDay, nextDay},
      {"no stated time keeps the end", snapshot({{"hour", 17, false}}), nextDay, nextDay},
      {"before the start keeps the end", snapshot({{"hour", 8, true}}), nextDay, nextDay},
      {"within 18 hours keeps the end", snapshot({{"hour", 17, true}}), berlin(2025, 3, 4, 23), berlin(2025, 3, 4, 23)},
  };
  for (const Case& c : cases) {
    const ChronoParseCandidate candidate{QStringLiteral("4 March 9:00 until 17:00"),
                                         0,
                                         24,
                                         start,
                                         c.endDate,
                                         snapshot({{"month", 3, true}, {"day", 4, true}, {"hour", 9, true}}),
                                         c.end,
                                         std::nullopt};
    const std::optional<DraftDate> date = resolveDate({candidate}, calendar);
    ASSERT_TRUE(date) << c.what;
    EXPECT_EQ(date->end, c.expected) << c.what;
  }
}

}  // namespace
}  // namespace quorbel
