/*
 * Tests how date candidates from the parser are scored, joined and resolved into a draft's date.
 * Candidates are built by hand in Berlin time, each with the components the parser marked as
 * certain. chronoConfidence scores how much a candidate stated. resolveDate picks the best reading
 * and joins a date with a time close after it. alternativeReadings lists each reading that can be
 * offered. DateWeightingTest also passes the message text and a reference instant. With those,
 * candidates on sent lines, quoted headers, deadlines, links or beside a sender's name lose to the
 * event's own date.
 */
#include "core/DateResolution.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <initializer_list>
#include <limits>

namespace quorbel {
namespace {

using namespace Qt::StringLiterals;

// One parsed component: its name, its value, and whether the text stated it rather than the parser
// implying it.
struct Component {
  const char* name;
  qint64 value;
  bool certain;
};

// values gets every component, and certain gets only the names that are flagged as stated.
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
  // Every instant in these tests is a Berlin wall-clock time.
  const DateCalendar calendar{QStringLiteral("Europe/Berlin")};

  Instant berlin(int year, int month, int day, int hour = 0, int minute = 0) const {
    return *calendar.instant({.year = year, .month = month, .day = day, .hour = hour, .minute = minute});
  }

  // "Tuesday, 4 March": a stated date with the implied noon.
  ChronoParseCandidate dateOnly(qsizetype index = 0) const {
    // Year and hour are implied, and month, day and weekday are stated, so this is a date with no
    // time. The length 16 matches the text.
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
    // Only hour and minute are stated. Day 3 is the parser's reference day, not a date from the
    // text, so this is a time with no date.
    return {QStringLiteral("10:00 - 11:30"),
            index,
            13,
            berlin(2025, 3, 3, 10),
            berlin(2025, 3, 3, 11, 30),
            snapshot({{"day", 3, false}, {"hour", 10, true}, {"minute", 0, true}}),
            snapshot({{"day", 3, false}, {"hour", 11, true}, {"minute", 30, true}}),
            std::nullopt};
  }

  // Weekday, hour and minute are stated but the day of the month is not: a stated weekday with a
  // time.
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

// The score grows with what was stated. A date alone scores 0.8 and a weekday with a time 0.95. A
// read end adds to both time readings: 0.7 becomes 0.75, and 0.95 becomes 0.98.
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
  // With no end read, a timed reading lasts one hour: 15:00 to 16:00.
  const std::optional<DraftDate> date = resolveDate({weekdayWithTime()}, calendar);
  ASSERT_TRUE(date);
  EXPECT_EQ(*date, (DraftDate{berlin(2025, 3, 7, 15), berlin(2025, 3, 7, 16), false, QStringLiteral("Friday at 3pm"),
                              FieldSource::chrono(QStringLiteral("Friday at 3pm"), 0.95)}));
}

TEST_F(DateResolutionTest, DateLineAndNearbyTimeLineCombine) {
  // The time starts five code units after the date's end (6 + 16 + 5 = 27), well inside the
  // window. The two join into 10:00 to 11:30 on 4 March, with a label made of both texts.
  const QList<ChronoParseCandidate> candidates = {dateOnly(6), timeRange(6 + 16 + 5)};
  const QString label = QStringLiteral("Tuesday, 4 March + 10:00 - 11:30");
  const DraftDate combined{
      berlin(2025, 3, 4, 10), berlin(2025, 3, 4, 11, 30), false, label, FieldSource::chrono(label, 0.82), true};
  EXPECT_EQ(combineDateWithTime(candidates, calendar), combined);
  EXPECT_EQ(resolveDate(candidates, calendar), combined);

  // First the date alone as all-day, then the time range on its own reference day, 3 March, then
  // the joined reading. The joined reading gets 0.78 here, below the 0.82 it gets as the main
  // choice.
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
  // The all-day date and the joined reading come from the same date candidate, yet they get
  // different ids.
  EXPECT_NE(alternatives[0].id, alternatives[2].id);
}

TEST_F(DateResolutionTest, FollowersAreAtMost180CodeUnitsAway) {
  // Distance counted from the end of the date's match (index 0 + length 16).
  EXPECT_TRUE(combineDateWithTime({dateOnly(), timeRange(16 + 180)}, calendar));
  EXPECT_FALSE(combineDateWithTime({dateOnly(), timeRange(16 + 181)}, calendar));
  EXPECT_FALSE(combineDateWithTime({dateOnly(20), timeRange(19)}, calendar));  // a time before the date
  // Positions come from the script: ones at the edge of the integer range find nothing.
  const qsizetype largest = std::numeric_limits<qsizetype>::max();
  // The date's end would be largest - 4 + 16, past the largest qsizetype. The test expects no join
  // rather than a distance that wraps around.
  EXPECT_FALSE(combineDateWithTime({dateOnly(largest - 4), timeRange(largest)}, calendar));
  EXPECT_FALSE(combineDateWithTime({dateOnly(), timeRange(std::numeric_limits<qsizetype>::min())}, calendar));

  // Once too far apart, the date stands alone: all-day from midnight on 4 March to midnight on 5
  // March, with the date-only confidence.
  const std::optional<DraftDate> apart = resolveDate({dateOnly(), timeRange(16 + 181)}, calendar);
  ASSERT_TRUE(apart);
  EXPECT_TRUE(apart->allDay);
  EXPECT_EQ(apart->start, berlin(2025, 3, 4));
  EXPECT_EQ(apart->end, berlin(2025, 3, 5));
  EXPECT_EQ(apart->source, FieldSource::chrono(QStringLiteral("Tuesday, 4 March"), 0.8));
}

// The nearest follower, at 30, cannot be put on a date. Only the nearest follower is tried for the
// main reading, so resolveDate falls back to the all-day date and does not move on to the 14:00 at
// 60. The list of alternatives still joins the date with 14:00.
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
  // Two dates alone: the earlier one in the text wins.
  EXPECT_EQ(resolveDate({dateOnly(), secondDate}, calendar)->matchedText, QStringLiteral("Tuesday, 4 March"));
  // A date alone against a weekday with a time: the timed one wins even though it comes later.
  EXPECT_EQ(resolveDate({dateOnly(), weekdayWithTime(40)}, calendar)->matchedText, QStringLiteral("Friday at 3pm"));

  ChronoParseCandidate range = dateOnly(80);  // a range of days scores 0.85 - 0.05 against 0.95 + 0.35
  range.endDate = berlin(2025, 3, 6);
  EXPECT_EQ(resolveDate({range, weekdayWithTime(0)}, calendar)->matchedText, QStringLiteral("Friday at 3pm"));
}

TEST_F(DateResolutionTest, TimesAloneGiveNoMainDateButAreOffered) {
  const QList<ChronoParseCandidate> candidates = {timeRange(0), timeRange(40)};
  // Without any date, times give no main reading, yet each one is still offered.
  EXPECT_FALSE(resolveDate(candidates, calendar));
  EXPECT_EQ(alternativeReadings(candidates, calendar).size(), 2);

  ChronoParseCandidate nothingStated = timeRange(0);
  // When only second and timezoneOffset are certain, the candidate states nothing a user could
  // pick, so no alternative is offered.
  nothingStated.startComponents.certain = {QStringLiteral("second"), QStringLiteral("timezoneOffset")};
  EXPECT_TRUE(alternativeReadings({nothingStated}, calendar).isEmpty());
}

TEST_F(DateResolutionTest, RangeOfDaysSpansWholeDays) {
  // The end's hour is implied, so the range is treated as whole days: from midnight on 4 March to
  // midnight after 6 March, scoring 0.85.
  ChronoParseCandidate range = dateOnly();
  range.endDate = berlin(2025, 3, 6, 12);
  range.endComponents = snapshot({{"month", 3, true}, {"day", 6, true}, {"hour", 12, false}});
  const std::optional<DraftDate> date = resolveDate({range}, calendar);
  ASSERT_TRUE(date);
  EXPECT_TRUE(date->allDay);
  EXPECT_EQ(date->start, berlin(2025, 3, 4));
  EXPECT_EQ(date->end, berlin(2025, 3, 7));  // the end of the last day
  EXPECT_EQ(date->source.confidence, 0.85);

  // An end with a stated time is a timed span, not a range of days.
  range.endComponents = snapshot({{"month", 3, true}, {"day", 6, true}, {"hour", 12, true}});
  EXPECT_FALSE(resolveDate({range}, calendar)->allDay);
}

// Candidates placed at the first occurrence of their text in a message, read
// on Monday 3 March 2025 at 10:00 in Berlin.
class DateWeightingTest : public DateResolutionTest {
 protected:
  // Monday 3 March 2025 at 10:00, the instant that tells a coming date from a past one.
  const Instant reference = berlin(2025, 3, 3, 10);

  // Places the candidate at the first occurrence of matched in text. withTime marks hour 14 as
  // stated; otherwise hour 12 is implied. dateStated false leaves month and day implied, giving a
  // bare time that can join a date before it.
  ChronoParseCandidate at(const QString& text, const QString& matched, Instant start, bool withTime,
                          bool dateStated = true) const {
    ChronoParseCandidate candidate{matched, text.indexOf(matched), matched.size(), start, std::nullopt, {}, {}, {}};
    const CalendarDay day = *calendar.day(start);
    candidate.startComponents = snapshot({{"year", day.year, false},
                                          {"month", day.month, dateStated},
                                          {"day", day.day, dateStated},
                                          {"hour", withTime ? 14 : 12, withTime}});
    return candidate;
  }

  // Passes the text and the reference, so the weighting signals apply. "(none)" stands for no
  // chosen date.
  QString chosen(const QString& text, const QList<ChronoParseCandidate>& candidates) const {
    const std::optional<DraftDate> date = resolveDate(candidates, calendar, {text, reference});
    return date ? date->matchedText : QStringLiteral("(none)");
  }
};

// Each case puts the event's date among dates that belong to the message itself: a sent stamp, a
// quoted reply header, a forwarded header, a later posting, or a deadline. The event must win even
// when its text also appears on a stamp line.
TEST_F(DateWeightingTest, TheMessagesOwnDatesLoseToTheEvents) {
  struct Case {
    const char* what;
    QString text;
    QString expected;
  };
  const Instant sent = berlin(2025, 3, 1, 9);
  const Instant event = berlin(2025, 3, 12, 14);
  const QList<Case> cases = {
      {"sent line", u"Sent: March 1 9:00\nSubject: Budget\nBudget review March 12 14:00"_qs, u"March 12 14:00"_qs},
      {"quoted reply header", u"See below\n> On March 1 9:00, Ana wrote:\n> Budget review March 12 14:00"_qs,
       u"March 12 14:00"_qs},
      {"header date in a forwarded block", u"From: Ana\nDate: March 1 9:00\nTo: Bo\nReview March 12 14:00"_qs,
       u"March 12 14:00"_qs},
      {"a date label is not a header", u"Date: March 12 14:00\nPosted March 1 9:00"_qs, u"March 12 14:00"_qs},
      {"deadline", u"Please RSVP by March 12 14:00\nGala on March 20 14:00"_qs, u"March 20 14:00"_qs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QList<ChronoParseCandidate> candidates;
    for (const QString& matched : {u"March 1 9:00"_qs, u"March 12 14:00"_qs, u"March 20 14:00"_qs}) {
      qsizetype from = 0;
      // Every occurrence, so that the same date on two lines counts twice.
      for (qsizetype found; (found = c.text.indexOf(matched, from)) >= 0; from = found + 1) {
        // Starts by text: the sent date is 1 March at 09:00, the event is 12 March at 14:00, and
        // the gala is eight days after the event.
        const Instant start = matched == u"March 1 9:00"_qs     ? sent
                              : matched == u"March 12 14:00"_qs ? event
                                                                : event + 8 * 86400;
        ChronoParseCandidate candidate = at(c.text, matched, start, true);
        candidate.index = found;
        candidates.append(candidate);
      }
    }
    // Sorted by position in the text, the order in which the parser reports candidates.
    std::ranges::sort(candidates, {}, &ChronoParseCandidate::index);
    const std::optional<DraftDate> date = resolveDate(candidates, calendar, {c.text, reference});
    ASSERT_TRUE(date);
    EXPECT_EQ(date->matchedText, c.expected);
    if (c.expected == u"March 12 14:00"_qs) {
      // The winner is the event line's candidate, not an earlier one of the same text on a stamp line.
      EXPECT_EQ(date->start, event);
    }
  }
}

TEST_F(DateWeightingTest, SignalsTipTheBalance) {
  const Instant past = berlin(2025, 2, 20, 14);
  const Instant coming = berlin(2025, 3, 20);
  // A past date with a time loses to a coming date alone.
  QString text = u"Issue of Feb 20 14:00. Open day Mar 20"_qs;
  EXPECT_EQ(chosen(text, {at(text, u"Feb 20 14:00"_qs, past, true), at(text, u"Mar 20"_qs, coming, false)}),
            u"Mar 20"_qs);
  // Without a text and a reference instant nothing tips it.
  EXPECT_EQ(resolveDate({at(text, u"Feb 20 14:00"_qs, past, true), at(text, u"Mar 20"_qs, coming, false)}, calendar)
                ->matchedText,
            u"Feb 20 14:00"_qs);
  // A labelled date alone beats an unlabelled one earlier in the text.
  text = u"Mar 21 is the deadline for food orders\nWhen: Mar 20"_qs;
  EXPECT_EQ(chosen(text, {at(text, u"Mar 21"_qs, coming + 86400, false), at(text, u"Mar 20"_qs, coming, false)}),
            u"Mar 20"_qs);
  // A chat's time beside its sender's name.
  text = u"Ana Lopez  Today 14:00\nLunch Mar 20?"_qs;
  EXPECT_EQ(
      chosen(text, {at(text, u"Today 14:00"_qs, berlin(2025, 3, 3, 14), true), at(text, u"Mar 20"_qs, coming, false)}),
      u"Mar 20"_qs);
  // Digits inside a link or an identifier are no date.
  text = u"https://example.com/a%7d3/20 Order #3/21"_qs;
  // One match sits inside a link and the other follows a "#", so neither counts as a date and
  // nothing is chosen.
  EXPECT_EQ(chosen(text, {at(text, u"3/20"_qs, coming, false), at(text, u"3/21"_qs, coming, false)}), u"(none)"_qs);
}

// A time beside a name stamps a message, unless it falls days ahead under a
// date alone on its line: a ticket's departure ("Kings Cross 09:00").
TEST_F(DateWeightingTest, ATimeBesideANameIsADepartureOnlyUnderAComingDateAlone) {
  const struct {
    const char* what;
    QString dateLine;
    Instant day;
    bool pairWins;
  } cases[] = {
      {"today", u"Mar 24"_qs, berlin(2025, 3, 3), false},
      {"weeks ahead", u"Mar 24"_qs, berlin(2025, 3, 24), true},
      {"weeks ahead in a chat message", u"Review of the Mar 24 release"_qs, berlin(2025, 3, 24), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString text = c.dateLine + u"\nKings Cross 14:00\nAna Lopez Mar 20"_qs;
    ChronoParseCandidate date = at(text, u"Mar 24"_qs, c.day, false);
    // Built as a bare time, with month and day implied, so it can join the date on the line above.
    ChronoParseCandidate time = at(text, u"14:00"_qs, berlin(2025, 3, 3, 14), true, false);
    const std::optional<DraftDate> chosen =
        resolveDate({date, time, at(text, u"Mar 20"_qs, berlin(2025, 3, 20), false)}, calendar, {text, reference});
    ASSERT_TRUE(chosen);
    // The date joined with the time below it is labelled "Mar 24 + 14:00". Here only the row weeks
    // ahead with its date alone on the line should pick it.
    EXPECT_EQ(chosen->matchedText == u"Mar 24 + 14:00"_qs, c.pairWins) << chosen->matchedText.toStdString();
  }
}

// The words before a time on the line below its date take it no further
// from the date: of two such pairs the earlier wins.
TEST_F(DateWeightingTest, WordsBeforeATimeOnTheNextLineAreNoDistance) {
  // Both pairs have a time on the line below the date, with words before the time. The first pair
  // wins, so those words add no distance that could favour the second.
  const QString text = u"Fri 21 March\nLondon Kings Cross 09:00\nSun 23 March\nLeeds 16:00\n"_qs;
  const std::optional<DraftDate> chosen = resolveDate({at(text, u"Fri 21 March"_qs, berlin(2025, 3, 21), false),
                                                       at(text, u"09:00"_qs, berlin(2025, 3, 3, 9), true, false),
                                                       at(text, u"Sun 23 March"_qs, berlin(2025, 3, 23), false),
                                                       at(text, u"16:00"_qs, berlin(2025, 3, 3, 16), true, false)},
                                                      calendar, {text, reference});
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->matchedText, u"Fri 21 March + 09:00"_qs);
}

TEST_F(DateWeightingTest, APairOnLabelledLinesBeatsADateWithTimeOnAHeaderLine) {
  const QString text = u"Sent: Mar 1 9:00\nDate: Mar 20\nTime: 10:00 - 11:30"_qs;
  // The time range keeps the reference day in its components, so 20 March can only come from
  // joining it with the labelled date above.
  ChronoParseCandidate time = timeRange(text.indexOf(u"10:00"));
  const std::optional<DraftDate> date = resolveDate({at(text, u"Mar 1 9:00"_qs, berlin(2025, 3, 1, 9), true),
                                                     at(text, u"Mar 20"_qs, berlin(2025, 3, 20), false), time},
                                                    calendar, {text, reference});
  ASSERT_TRUE(date);
  EXPECT_EQ(date->start, berlin(2025, 3, 20, 10));
  EXPECT_EQ(date->end, berlin(2025, 3, 20, 11, 30));
}

// In Berlin, 30 March 2025 lasts 23 hours and 26 October 2025 lasts 25 hours. An all-day end must
// be the next day's start, not start plus 86400 seconds.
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

// The end states only a time but was read more than 18 hours after the start. It is pulled back to
// that time on the start day: 17:00 on 5 March becomes 17:00 on 4 March. The end is kept when it
// states a day, when its time is implied, when that time falls before the 9:00 start, or when the
// span is at most 18 hours.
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
    // The start is fixed at 9:00 on 4 March. Only the end components and the end instant change
    // from case to case.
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
