/*
 * Tests isDecoration and withoutDecorations, which drop short symbol runs that text recognition
 * reported with low confidence. In the cases shown, unsure one- or two-character symbol runs are
 * decorations, while letters, digits, long runs and confidently read symbols are not.
 */
#include "input/Decorations.h"

#include <gtest/gtest.h>

namespace quorbel {
namespace {

// "(" at 0.60 still counts while "-" at 0.93 does not; "Q" and "12" are kept because they are not
// symbols, and the five-dash run is kept because it is long.
TEST(DecorationsTest, UnsureShortSymbolRunsAreDecorations) {
  const struct {
    const char* text;
    float confidence;
    bool decoration;
  } cases[] = {
      {"=", 0.45f, true},  {"@&", 0.30f, true},  {"©", 0.55f, true},      {"-", 0.93f, false}, {"&", 0.91f, false},
      {"Q", 0.40f, false}, {"12", 0.35f, false}, {"—————", 0.40f, false}, {"(", 0.60f, true},  {"Reply", 0.40f, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(isDecoration({QString::fromUtf8(c.text), {}, c.confidence}), c.decoration) << c.text;
}

// The first line keeps only its confident word, and its text is rebuilt from the remaining word;
// the second line holds nothing but a decoration, so it is removed.
TEST(DecorationsTest, LinesLoseDecorationWordsAndGoWhenNothingIsLeft) {
  const RecognizedWord menu{"=", {0, 0, 10, 10}, 0.4f};
  const RecognizedWord mail{"Mail", {20, 0, 40, 10}, 0.95f};
  const RecognizedWord gear{"%", {200, 0, 10, 10}, 0.3f};
  const QList<RecognizedLine> lines =
      withoutDecorations({{"= Mail %", {0, 0, 210, 10}, 0.5f, {menu, mail, gear}}, {"%", {}, 0.3f, {gear}}});
  ASSERT_EQ(lines.size(), 1);
  EXPECT_EQ(lines[0].text, "Mail");
  EXPECT_EQ(lines[0].words, QList<RecognizedWord>({mail}));
}

}  // namespace
}  // namespace quorbel
