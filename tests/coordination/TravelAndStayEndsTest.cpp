/*
 * Checks how the real analysers, reading as of Monday 9 March 2026 in New York, choose the end of
 * travel bookings and hotel stays. A journey ends at its arrival time. That time is read in the
 * zone of the arrival city when the text names one, and otherwise in New York time. Some texts
 * only tell people when to turn up, and others list an agenda of times; both keep the default
 * length. A stay runs to its check-out, covering whole days when no times are given. Each table
 * row is named through SCOPED_TRACE, so a failure shows which text broke.
 */
#include "RealAnalysersTest.h"

#include <gtest/gtest.h>

namespace quorbel {
namespace {

using namespace Qt::StringLiterals;

// The real analysers, reading in New York time.
class TravelAndStayEndsTest : public RealAnalysersTest {};

// Departures stay in New York time even when they leave another city, as the Heathrow row shows.
// Only the arrival takes its city's zone. In the "+1" row the 13:40 arrival moves to 12 April and
// is read in Berlin time.
TEST_F(TravelAndStayEndsTest, AJourneyEndsWithItsArrival) {
  const struct {
    const char* what;
    QString text;
    Instant start;
    Instant end;
  } cases[] = {
      {"both on one line", u"Northeast Regional 171\nThursday, March 26, 2026\nDeparts 11:15 AM · Arrives 3:22 PM"_qs,
       at(newYork, 3, 26, 11, 15), at(newYork, 3, 26, 15, 22)},
      {"labelled lines with stations",
       u"Departs: New York Penn Station  Wed, Apr 1, 2026  6:00 AM\n"
       "Arrives: Boston South Station   Wed, Apr 1, 2026  9:45 AM\n"_qs,
       at(newYork, 4, 1, 6), at(newYork, 4, 1, 9, 45)},
      {"in the zone of the city it names",
       u"Friday, April 10, 2026\nDepart: 7:05 AM  Newark\nArrive: 9:18 AM  Denver, CO\n"_qs, at(newYork, 4, 10, 7, 5),
       at("America/Denver", 4, 10, 9, 18)},
      {"labels above their values",
       u"Date\n\nThursday, April 2, 2026\n\nDepart\n\nNew York Penn 7:00 AM\n\nArrive\n\n"
       "Boston South Station 10:40 AM\n"_qs,
       at(newYork, 4, 2, 7), at(newYork, 4, 2, 10, 40)},
      {"overnight", u"Flight BA 212, Fri 3 Apr 2026\nDeparts 6:45 PM Boston\nLands 6:55 AM London\n"_qs,
       at(newYork, 4, 3, 18, 45), at("Europe/London", 4, 4, 6, 55)},
      {"arrow after the departure's time, return journey aside",
       u"Friday 3 April 2026\nLondon Kings Cross 09:00 → Edinburgh 13:21\n\nReturn\nSunday 5 April 2026\n"
       "Edinburgh 16:00 → London Kings Cross 20:24\nPlease arrive 15 minutes before departure."_qs,
       at(newYork, 4, 3, 9), at(newYork, 4, 3, 13, 21)},
      {"in a large city of another city's zone",
       u"Thu 2 April 2026\nDepart 11:20  Heathrow T5\nArrive 14:35  San Francisco (SFO)\n"_qs,
       at(newYork, 4, 2, 11, 20), at("America/Los_Angeles", 4, 2, 14, 35)},
      {"marked a day later, the city below",
       u"Sat 11 April 2026 · LH 431\n22:15\nChicago (ORD)\nNonstop 13:40 +1\nMunich (MUC)\n"
       "Be at the gate 30 minutes before departure.\n"_qs,
       at(newYork, 4, 11, 22, 15), at("Europe/Berlin", 4, 12, 13, 40)},
      {"a ticket's two stops, the journey's length between",
       u"Off-Peak Return · 2 Adults\nSat 04/04/2026\n09:30 Harbor Central\n2h 05m · Direct\n11:35 Lakeside Halt\n"
       "Coach B · Seat 12\n"_qs,
       at(newYork, 4, 4, 9, 30), at(newYork, 4, 4, 11, 35)},
      {"a ticket's two stops in the zone of the city it names",
       u"Your trip\nFriday, April 10, 2026\n07:15  Boston South Station\n18:40  Chicago Union Station\n"_qs,
       at(newYork, 4, 10, 7, 15), at("America/Chicago", 4, 10, 18, 40)},
  };
  // Uses one loop over a table rather than separate tests, so all the journeys share the suite's
  // single engine.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const EventDraft draft = draftOf(c.text);
    EXPECT_EQ(draft.start, c.start);
    EXPECT_EQ(draft.end, c.end);
    // Every journey has stated times, so none may become an all-day event.
    EXPECT_FALSE(draft.allDay);
  }
}

// Telling people when to come is no journey's arrival.
TEST_F(TravelAndStayEndsTest, ArrivingEarlyIsNoEnd) {
  const struct {
    const char* what;
    QString text;
  } cases[] = {
      {"arrive by", u"Annual physical\nMonday, April 6, 2026 at 8:00 AM (arrive by 7:45 AM)"_qs},
      {"no departure in the text", u"Game Sat 3/14, 9:00 AM vs. Wellesley (arrive 8:30 for warm-up, lands at 10)"_qs},
      {"arrive before departure", u"Tour departs Sat 3/14, 9:00 AM. Please arrive before 8:30."_qs},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const EventDraft draft = draftOf(c.text);
    // ASSERT rather than EXPECT, because the next line dereferences the start.
    ASSERT_TRUE(draft.start);
    // An end of exactly start plus defaultEventDuration shows that none of the "arrive" or "lands"
    // times was taken as an arrival.
    EXPECT_EQ(draft.end, *draft.start + defaultEventDuration);
  }
}

// Times over names in a row are an agenda's items, each one later than the last.
TEST_F(TravelAndStayEndsTest, ADaysAgendaIsNoJourney) {
  const EventDraft draft =
      draftOf(u"Spring conference, Monday 16 March 2026\n09:00 Welcome\n09:30 Keynote\n10:30 Break\n"_qs);
  // The end is 10:00, not 09:30 or 10:30, the times of the later items: the times listed under the
  // date are not treated as a journey.
  EXPECT_EQ(draft.start, at(newYork, 3, 16, 9));
  EXPECT_EQ(draft.end, at(newYork, 3, 16, 10));
}

// An all-day stay ends at midnight after the check-out day, so a Sunday 12 April check-out gives
// an end of 13 April at 00:00. A stay with stated times ends at the check-out time itself and is
// not all-day.
TEST_F(TravelAndStayEndsTest, AStayEndsWithItsCheckOut) {
  const struct {
    const char* what;
    QString text;
    Instant start;
    Instant end;
    bool allDay;
  } cases[] = {
      {"whole days to the end of the check-out day",
       u"Harborview Hotel\nCheck-in: Thursday, April 9, 2026\nCheck-out: Sunday, April 12, 2026\n"_qs,
       at(newYork, 4, 9), at(newYork, 4, 13), true},
      {"arrival and departure days", u"Arrival: Thursday, April 16, 2026\nDeparture: Sunday, April 19, 2026\n"_qs,
       at(newYork, 4, 16), at(newYork, 4, 20), true},
      {"timed stay", u"Check-in: Fri, Mar 20, 2026 (from 3:00 PM)\nCheck-out: Sun, Mar 22, 2026 (until 11:00 AM)\n"_qs,
       at(newYork, 3, 20, 15), at(newYork, 3, 22, 11), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const EventDraft draft = draftOf(c.text);
    EXPECT_EQ(draft.start, c.start);
    EXPECT_EQ(draft.end, c.end);
    EXPECT_EQ(draft.allDay, c.allDay);
  }
}

}  // namespace
}  // namespace quorbel
