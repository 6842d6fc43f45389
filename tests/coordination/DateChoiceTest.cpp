#include "RealAnalysersTest.h"

#include <gtest/gtest.h>

namespace quorbel {
namespace {

using namespace Qt::StringLiterals;

// The real analysers, reading in New York time: which of a text's dates is the event's.
class DateChoiceTest : public RealAnalysersTest {};

struct DateCase {
  const char* what;
  QString text;
  Instant start;
  Instant end;
  bool allDay = false;
  const char* zone = newYork;
};

void expectDates(const EventDraft& draft, const DateCase& c) {
  EXPECT_EQ(draft.start, c.start);
  EXPECT_EQ(draft.end, c.end);
  EXPECT_EQ(draft.allDay, c.allDay);
  EXPECT_EQ(draft.timeZoneIdentifier, QString::fromLatin1(c.zone));
}

// A time belongs to the nearest date before it.
TEST_F(DateChoiceTest, ATimeGoesWithTheNearestDateBeforeIt) {
  const DateCase cases[] = {
      {"another day's line between",
       u"Reminders\nTue, April 7: library books due\nThu, April 9: choir concert, 6:30 PM\n"_qs,
       at(newYork, 4, 9, 18, 30), at(newYork, 4, 9, 19, 30)},
      {"a dated time between",
       u"Ravi turns 30 next week!\nWhen: Friday, March 20 at 6:00 pm (come by 5:45 to set up)\n"_qs,
       at(newYork, 3, 20, 18), at(newYork, 3, 20, 19)},
      {"a chat's stamp is no date of its own",
       u"[3/9/26, 8:02:11 AM] Ana: tennis tomorrow?\n[3/9/26, 8:05:40 AM] Ben: sure, 6ish at the courts\n"_qs,
       at(newYork, 3, 10, 18), at(newYork, 3, 10, 19)},
      {"the date's weekday told again", u"Date: 04/18/2026 (Sat.)\nTime: 10:00am - 1:00pm\n"_qs, at(newYork, 4, 18, 10),
       at(newYork, 4, 18, 13)},
  };
  for (const DateCase& c : cases) {
    SCOPED_TRACE(c.what);
    expectDates(draftOf(c.text), c);
  }
}

// After a question, a later message that names the same day at another time,
// or a time after words that change it, moves the event; a quoted older
// message, a time without such words and a list without a question do not.
TEST_F(DateChoiceTest, AConversationMovesTheEventsTime) {
  const DateCase cases[] = {
      {"the same day told again",
       u"[3/9/26, 8:12:04 AM] Theo: rehearsal saturday at 1?\n[3/9/26, 8:14:51 AM] Maya: can't do 1, any later?\n"
       "[3/9/26, 8:16:02 AM] Theo: ok 2:30 saturday then\n"_qs,
       at(newYork, 3, 14, 14, 30), at(newYork, 3, 14, 15, 30)},
      {"a time after words that change it",
       u"Saturday ride rolls out 7:30 AM from the cafe.\nany chance we push it?\nok ok, pushing to 8:30 then\n"_qs,
       at(newYork, 3, 14, 8, 30), at(newYork, 3, 14, 9, 30)},
      {"a time without them", u"Dinner Thursday at 7:30?\nyes!\nI'll be there at 7:15 to grab a table\n"_qs,
       at(newYork, 3, 12, 19, 30), at(newYork, 3, 12, 20, 30)},
      {"a quoted older message",
       u"Thursday at 7:30 works, see you there?\n\n> On Mar 8, 2026, at 9:47 PM, Jo wrote:\n"
       "> Could we do Thursday at 6?\n"_qs,
       at(newYork, 3, 12, 19, 30), at(newYork, 3, 12, 20, 30)},
      {"a day's list without a question", u"Sat, March 14 at 9 AM: game one\nSat, March 14 at 1 PM: game two\n"_qs,
       at(newYork, 3, 14, 9), at(newYork, 3, 14, 10)},
  };
  for (const DateCase& c : cases) {
    SCOPED_TRACE(c.what);
    expectDates(draftOf(c.text), c);
  }
}

// Lines in a row that each begin with a date are a calendar's list; the
// featured event stands under its own heading.
TEST_F(DateChoiceTest, AListOfDatesGivesWayToTheFeaturedEvent) {
  const DateCase cases[] = {
      {"newsletter",
       u"Riverside PTA News\n\nBOOK FAIR\nWednesday, March 25, 3:00-6:00 PM in the library\n\nCalendar\n"
       "- Thu, March 12: Spring photos, 8:30 AM\n- Fri, March 13: No school\n- Mon, March 16: Board meeting, 7 PM\n"_qs,
       at(newYork, 3, 25, 15), at(newYork, 3, 25, 18)},
      {"a list alone keeps its first",
       u"Spring games\nSat, March 14: vs Lions, 9 AM\nSat, March 21: vs Bears, 10 AM\nSat, March 28: vs Hawks, 9 AM\n"_qs,
       at(newYork, 3, 14, 9), at(newYork, 3, 14, 10)},
  };
  for (const DateCase& c : cases) {
    SCOPED_TRACE(c.what);
    expectDates(draftOf(c.text), c);
  }
}

// A range of days with the hour each day opens is the event, not a day's errand before it.
TEST_F(DateChoiceTest, ARangeOfDaysWithItsDailyTimeOutweighsATimedDayBeside) {
  const DateCase c{
      "fair",
      u"Spring Maker Faire\nSaturday, April 11 – Sunday, April 12, 2026\nGates open at 10:00 AM both days\n\n"
      "Volunteer orientation is Friday, April 10 at 5:00 PM.\n"_qs,
      at(newYork, 4, 11), at(newYork, 4, 13), true};
  expectDates(draftOf(c.text), c);
}

TEST_F(DateChoiceTest, TimesAreReadInTheZoneTheTextNames) {
  const DateCase cases[] = {
      {"identifier", u"Roadmap sync\nThursday, March 26 · 11:00 – 11:30am\nTime zone: America/Denver\n"_qs,
       at("America/Denver", 3, 26, 11), at("America/Denver", 3, 26, 11, 30), false, "America/Denver"},
      {"region after the time", u"Town hall Thursday, March 26 at 2 p.m. Central, on the usual line\n"_qs,
       at("America/Chicago", 3, 26, 14), at("America/Chicago", 3, 26, 15), false, "America/Chicago"},
  };
  for (const DateCase& c : cases) {
    SCOPED_TRACE(c.what);
    expectDates(draftOf(c.text), c);
  }
}

}  // namespace
}  // namespace quorbel
