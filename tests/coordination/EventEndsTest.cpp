/*
 * Runs the real analysers over short event texts and checks where each draft ends. A time after a
 * word such as until, ends, back by or wrap up becomes the end; a time before the start, or more
 * than half a day after it, is dropped for a one-hour end. A stated one-hour range is kept despite
 * a length mentioned in the text.
 */
#include "RealAnalysersTest.h"

#include <gtest/gtest.h>

namespace quorbel {
namespace {

using namespace Qt::StringLiterals;

// The real analysers, reading in New York time: where an event that is no journey or stay ends.
class EventEndsTest : public RealAnalysersTest {};

struct EndCase {
  const char* what;
  QString text;
  Instant start;
  Instant end;
};

// Every case must also be timed, not all day.
void expectTimes(const EventDraft& draft, const EndCase& c) {
  EXPECT_EQ(draft.start, c.start);
  EXPECT_EQ(draft.end, c.end);
  EXPECT_FALSE(draft.allDay);
}

TEST_F(EventEndsTest, ATimeAfterAWordThatEndsSomethingIsTheEnd) {
  const EndCase cases[] = {
      {"until", u"Game night at ours Saturday March 14 from 8 pm, going until 11 pm\n"_qs, at(newYork, 3, 14, 20),
       at(newYork, 3, 14, 23)},
      {"ends about", u"Harbor Lights Live\nSat, Apr 11, 2026 8:00 PM\nDoors 6:30 PM. Show ends about 10:45 PM.\n"_qs,
       at(newYork, 4, 11, 20), at(newYork, 4, 11, 22, 45)},
      {"back by", u"Field trip on Friday, March 27. Buses leave at 8:45 AM and will be back by 2:30 PM.\n"_qs,
       at(newYork, 3, 27, 8, 45), at(newYork, 3, 27, 14, 30)},
      {"wraps up around", u"Pottery workshop Sat 3/21 at 1pm, we usually wrap up around 4:30\n"_qs,
       at(newYork, 3, 21, 13), at(newYork, 3, 21, 16, 30)},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.what);
    expectTimes(draftOf(c.text), c);
  }
}

TEST_F(EventEndsTest, AnEarlierOrAnotherDaysTimeIsNoEnd) {
  // 'until 5' falls before the 8 pm start, and 11 PM is 15 hours after 8 AM, so each end falls
  // back to one hour on.
  const EndCase cases[] = {
      {"before the start", u"Party Saturday March 14 at 8 pm! I'm at work until 5 but will bring snacks\n"_qs,
       at(newYork, 3, 14, 20), at(newYork, 3, 14, 21)},
      {"more than half a day on", u"Inventory count Mon 3/16 at 8 AM. The store stays open until 11 PM.\n"_qs,
       at(newYork, 3, 16, 8), at(newYork, 3, 16, 9)},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.what);
    expectTimes(draftOf(c.text), c);
  }
}

// An end stated one hour after the start is no default to be replaced by a length the text mentions.
TEST_F(EventEndsTest, AStatedEndOneHourOnOutweighsAMentionedLength) {
  // '3:00 – 4:00 PM' and 'from 10 to 11am' each give an hour that neither '15 minutes' nor the '20
  // minute summary' shortens.
  const EndCase cases[] = {
      {"range", u"Panel interview\nWednesday, March 18, 2026 · 3:00 – 4:00 PM\nEach of you has 15 minutes.\n"_qs,
       at(newYork, 3, 18, 15), at(newYork, 3, 18, 16)},
      {"range after the date",
       u"Budget review on Thursday, March 19 from 10 to 11am. Please read the 20 minute summary first.\n"_qs,
       at(newYork, 3, 19, 10), at(newYork, 3, 19, 11)},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.what);
    expectTimes(draftOf(c.text), c);
  }
}

}  // namespace
}  // namespace quorbel
