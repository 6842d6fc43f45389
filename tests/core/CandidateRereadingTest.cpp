/*
 * Tests three steps that reread date candidates by the zone. namedTimeZone finds the zone a text
 * names, by abbreviation, by a "(UTC±hh:mm)" display name or by a zone identifier, and ignores
 * offsets, places and links. readInNamedZone corrects candidates that state a zone's standard
 * offset on a date when that zone keeps daylight saving. writesDayFirst and readDayFirst reread
 * numeric dates day first where the zone's people write them that way.
 */
#include "core/CandidateRereading.h"

#include <gtest/gtest.h>

namespace quorbel {
namespace {

using namespace Qt::StringLiterals;

TEST(CandidateRereadingTest, NamesInTextGiveTheirZone) {
  const std::pair<const char*, const char*> cases[] = {
      {"Thursday 3pm Eastern Time (US and Canada)", "America/New_York"},
      {"(UTC-08:00) Pacific Time (US & Canada)", "America/Los_Angeles"},
      {"(UTC+00:00) Dublin, Edinburgh, Lisbon, London", "Europe/London"},
      {"Kick-off 14:00 BST", "Europe/London"},
      {"10:00 GMT", "Europe/London"},
      {"Call at 9 CET", "Europe/Berlin"},
      {"19:00 JST in Tokyo", "Asia/Tokyo"},
      {"11am ET / 8am PT", "America/New_York"},  // the earliest name counts
      {"Hartford, CT 06103", nullptr},           // a state, not a zone: no time before it
      {"GMT+2", nullptr},                        // an offset, not London
      {"Lunch at noon", nullptr},
      {"The BEST party", nullptr},
      {"Kickoff at noon CT", "America/Chicago"},
      {"All times MT. Doors at 6", "America/Denver"},
      {"Call starts 7 p.m. Central, dial in early", "America/Chicago"},
      {"Picnic 2:30 pm Central Park", nullptr},  // a place, not a zone
      {"Time zone: America/Chicago", "America/Chicago"},
      {"Zone: Europe/Atlantis", nullptr},  // no such zone
      {"https://example.com/America/Denver/tickets", nullptr},
  };
  for (const auto& [text, zone] : cases) {
    SCOPED_TRACE(text);
    // A null zone in the table means no zone may be found.
    const std::optional<QString> named = namedTimeZone(QString::fromUtf8(text));
    if (!zone) {
      EXPECT_EQ(named, std::nullopt);
    } else {
      EXPECT_EQ(named, QString::fromUtf8(zone));
    }
  }
}

TEST(CandidateRereadingTest, AStandardTimeNameInSummerIsReadWithDaylightSaving) {
  const DateCalendar newYork(u"America/New_York"_qs);
  const Instant july4At10Edt = *newYork.instant({.year = 2026, .month = 7, .day = 4, .hour = 10});
  // Positional fields: text, index 0, length 18, start, no end, components, no end components, and
  // an offset of -300 minutes, New York's standard offset. The start is set one hour late, as if
  // the stated EST were taken literally on a summer date.
  ChronoParseCandidate est{u"10am EST on July 4"_qs, 0, 18, july4At10Edt + 3600, std::nullopt, {}, {}, -300};
  est.startComponents.values = {{u"year"_qs, 2026}, {u"month"_qs, 7}, {u"day"_qs, 4}, {u"hour"_qs, 10}};
  // timezoneOffset is listed among the certain components, marking the offset as stated in the
  // text.
  est.startComponents.certain = {u"day"_qs, u"month"_qs, u"hour"_qs, u"timezoneOffset"_qs};
  ChronoParseCandidate tokyo = est;
  tokyo.timezoneOffsetMinutes = 540;  // not New York's: kept as stated
  const QList<ChronoParseCandidate> read = readInNamedZone({est, tokyo}, newYork);
  // Rereading moves the EST candidate back to 10:00 EDT, the wall-clock time in New York on 4
  // July.
  EXPECT_EQ(read[0].startDate, july4At10Edt);
  // 540 minutes is not an offset New York uses, so this candidate keeps its start unchanged.
  EXPECT_EQ(read[1].startDate, est.startDate);
}

}  // namespace
}  // namespace quorbel

namespace quorbel {
namespace {

TEST(CandidateRereadingTest, NumericDatesAreReadDayFirstWhereTheZoneWritesThem) {
  EXPECT_TRUE(writesDayFirst(u"Europe/London"_qs));
  EXPECT_TRUE(writesDayFirst(u"America/Sao_Paulo"_qs));
  EXPECT_FALSE(writesDayFirst(u"America/New_York"_qs));
  EXPECT_FALSE(writesDayFirst(u"UTC"_qs));

  const DateCalendar london(u"Europe/London"_qs);
  // Gives each candidate a start of 0, so a reread shows up as a real instant and an untouched
  // candidate stays at 0.
  const auto candidate = [&](const QString& text, int month, int day, bool withTime) {
    ChronoParseCandidate c{text, 0, text.size(), 0, std::nullopt, {}, {}, {}};
    c.startComponents.values = {{u"year"_qs, 2026}, {u"month"_qs, month}, {u"day"_qs, day}, {u"hour"_qs, 19}};
    c.startComponents.certain = {u"year"_qs, u"month"_qs, u"day"_qs};
    if (withTime) c.startComponents.certain.insert(u"hour"_qs);
    return c;
  };
  // "04/03/2026" was parsed month first as 3 April, while "14/03" could only be read as 14 March,
  // and "March 4" has no numeric date. Only the first is reread.
  const QList<ChronoParseCandidate> read =
      readDayFirst({candidate(u"04/03/2026 at 19:00"_qs, 4, 3, true), candidate(u"14/03/2026"_qs, 3, 14, false),
                    candidate(u"March 4, 2026"_qs, 3, 4, false)},
                   london);
  // This candidate's hour is certain, so the reread keeps 19:00 on 4 March.
  EXPECT_EQ(read[0].startDate, *london.instant({.year = 2026, .month = 3, .day = 4, .hour = 19}));
  EXPECT_EQ(read[1].startDate, 0);  // the parser already read it day first
  EXPECT_EQ(read[2].startDate, 0);  // no numeric date
}

}  // namespace
}  // namespace quorbel
