/*
 * Tests statedDuration, which reads a single event length from text and returns it in seconds. It
 * returns nullopt when the text gives no length, gives two different ones, or gives a time that
 * measures something other than the event.
 */
#include "core/StatedDuration.h"

#include <gtest/gtest.h>

namespace quorbel {
namespace {

// seconds is the expected length; nullopt means no length should be read.
struct DurationCase {
  const char* text;
  std::optional<Instant> seconds;
};

TEST(StatedDurationTest, ReadsTheLengthTheTextGivesOnce) {
  // The same length repeated, as in a subject and then a body, still counts as one length. Hours
  // and minutes in one phrase add up: 2 hours 15 minutes gives 135 × 60 seconds.
  const DurationCase cases[] = {
      {"Intro call (30 min)\nFri, Mar 20, 11:00am", 30 * 60},
      {"The drill takes about 20 minutes.", 20 * 60},
      {"Haircut Saturday 11am (45 min) at Studio Nine", 45 * 60},
      {"Workshop, 1.5 hours, bring a laptop", 90 * 60},
      {"Subject: Intro call (30 min)\n\nIntro call (30 min) with Dana", 30 * 60},
      {"A 90-minute tour of the old mill", 90 * 60},
      {"Standup at 9:30", std::nullopt},
      {"Running time about 2 hours 15 minutes with one intermission.", 135 * 60},
      {"Class: 1 hr and 30 min, mats provided", 90 * 60},
      {"Set of 2 hours, then 15 minutes of questions", std::nullopt},  // two lengths
  };
  for (const DurationCase& c : cases) {
    EXPECT_EQ(statedDuration(QString::fromUtf8(c.text)), c.seconds) << c.text;
  }
}

TEST(StatedDurationTest, LeadTimesTravelAndCountdownsAreNoLength) {
  // Each phrase holds a number with a time unit that measures something other than the event, such
  // as lead time, travel, a countdown, a validity window, or the parts of a longer programme.
  for (const char* text : {
           "Please arrive 15 minutes early.",
           "Doors open 30 minutes before the show.",
           "It's a 10 min walk from the station.",
           "Starts in 30 minutes!",
           "Free parking for the first 2 hours",
           "Sent 5 min ago",
           "Buses leave every 20 minutes",
           "Cancel with 24 hours notice",
           "A tasting of three wines over a 26-hour day",
           "Talk (20 min), then Q&A (40 min)",
           "45 minutes + live Q&A with the team",
           "Your table is held for 15 minutes.",
           "Ticket valid for 90 minutes",
       }) {
    EXPECT_EQ(statedDuration(QString::fromUtf8(text)), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace quorbel
