#include "analysis/MatchStartTests.h"

#include <QString>

#include <gtest/gtest.h>

// A start test may pass a position where the pattern then fails, but must
// never turn away one where it matches.
namespace quorbel {
namespace {

using namespace Qt::Literals::StringLiterals;

TEST(MatchStartTests, PrefixesInAnyCaseAndAnythingOutsideAscii) {
  struct Case {
    const char16_t* text;
    bool expected;
  };
  const Case cases[] = {
      {u"March 4", true},    {u"MAR 4", true}, {u"mAy", true}, {u"Mary", true},  // a prefix is enough
      {u"Ma", false},        {u"Mode", false}, {u"", false},   {u"au", false},
      {u"\u017Fep 4", true},  // a long s folds to "s"
      {u"S\u00E9p", true},    // outside ASCII: ICU decides
      {u"\uFB00ff", true},    // a ligature folds to two letters
  };
  for (const Case& test : cases) {
    EXPECT_EQ(beginsWithAnyOf(QStringView(test.text), {"mar"_L1, "may"_L1, "sep"_L1}), test.expected)
        << QString::fromUtf16(test.text).toStdString();
  }
}

TEST(MatchStartTests, DigitsCountedAndTheirFollower) {
  struct Case {
    const char16_t* text;
    qsizetype fewest;
    qsizetype most;
    const char16_t* next;
    bool expected;
  };
  const Case cases[] = {
      {u"4/3", 1, 2, u"/", true},
      {u"12/3", 1, 2, u"/", true},
      {u"123/4", 1, 2, u"/", false},  // \d{1,2}/ cannot start at the 1
      {u"12", 1, 2, u"/", false},     // nothing follows
      {u"12-", 1, 2, u"/", false},
      {u"2025-03-04", 4, 4, u"-", true},
      {u"202-03", 4, 4, u"-", false},
      {u"20251-03", 4, 4, u"-", false},
      {u"4th", 1, 2, u" \tsSnNrRtT", true},
      {u"1\u0663/4", 1, 2, u"/", true},  // an Arabic-Indic three is a digit to ICU
      {u"\u0661/4", 1, 2, u"/", true},
      {u"12\u2013", 1, 2, u"-", true},  // a follower outside ASCII is left to ICU
      {u"x12", 1, 2, u"/", false},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(digitsFollowedBy(QStringView(test.text), test.fewest, test.most, QStringView(test.next)), test.expected)
        << QString::fromUtf16(test.text).toStdString();
  }
}

}  // namespace
}  // namespace quorbel
