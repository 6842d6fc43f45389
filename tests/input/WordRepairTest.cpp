#include "input/WordRepair.h"

#include <gtest/gtest.h>

namespace quorbel {
namespace {

// Each pair is a word as read and the word expected after repair. The pairs whose two sides are
// equal must be left alone: a lone I, letter-only words, codes, ordinals, dates and host names.
TEST(WordRepairTest, NumeralsGetTheirDigitsBackOnlyWhereTheWordIsANumber) {
  const struct {
    const char* read;
    const char* repaired;
  } cases[] = {
      {"10-1lam", "10-11am"}, {"1O:3O", "10:30"},   {"2O26,", "2026,"},     {"l0:15", "10:15"},
      {"3:2OPM.", "3:20PM."}, {"I", "I"},           {"lO", "lO"},           {"Ol-15", "Ol-15"},
      {"Io", "Io"},           {"HJ4W7Q", "HJ4W7Q"}, {"bO1x", "bO1x"},       {"4:15", "4:15"},
      {"1st", "1st"},         {"3/24", "3/24"},     {"us02web", "us02web"},
  };
  for (const auto& c : cases) EXPECT_EQ(repairedNumeral(QString::fromUtf8(c.read)), c.repaired) << c.read;
}

TEST(WordRepairTest, ABarBeforeALowerCaseWordIsThePronoun) {
  // Each line carries its text and 0.9f, with the other fields left empty. The bars in a menu and
  // the O among a meeting link's digits are kept as read, while the time in the first line still
  // gets its digits back.
  const QList<RecognizedLine> lines = withRepairedWords({
      {"Thanks, | will be there at 1O:3O", {}, 0.9f, {}},
      {"|'ll bring the slides", {}, 0.9f, {}},
      {"Events | Tickets | About", {}, 0.9f, {}},
      {"Join: https://zoom.us/j/8391O264O5", {}, 0.9f, {}},
  });
  ASSERT_EQ(lines.size(), 4);
  EXPECT_EQ(lines[0].text, "Thanks, I will be there at 10:30");
  EXPECT_EQ(lines[1].text, "I'll bring the slides");
  EXPECT_EQ(lines[2].text, "Events | Tickets | About");
  EXPECT_EQ(lines[3].text, "Join: https://zoom.us/j/8391O264O5");
}

// A journey's length with its one hour read as a look-alike; "lh" alone or
// before another word is kept.
TEST(WordRepairTest, TheHourOfALengthOfTimeGetsItsDigitBack) {
  const struct {
    const char* read;
    const char* repaired;
  } cases[] = {
      {"lh 53m · Direct", "1h 53m · Direct"},
      {"Ih 5min", "1h 5min"},
      {"lh later", "lh later"},
      {"ah 53m", "ah 53m"},
  };
  // Each case goes in as a list of one line, and front() reads that only line back.
  for (const auto& c : cases)
    EXPECT_EQ(withRepairedWords({{QString::fromUtf8(c.read), {}, 0.9f, {}}}).front().text,
              QString::fromUtf8(c.repaired))
        << c.read;
}

}  // namespace
}  // namespace quorbel
