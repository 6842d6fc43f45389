#include "core/IcuRegex.h"

#include <gtest/gtest.h>

// The narrowed scans must find exactly what a scan of the whole text finds.
namespace quorbel {
namespace {

struct NarrowedScanCase {
  const char* pattern;
  const char* text;
  const char16_t* wordStarts = u"";  // the word-start scan's first characters
  char16_t runCharacter = 0;         // else the runs holding this character are scanned
};

class NarrowedScanTest : public testing::TestWithParam<NarrowedScanCase> {};

TEST_P(NarrowedScanTest, FindsWhatTheWholeScanFinds) {
  const NarrowedScanCase& scan = GetParam();
  const auto regex = IcuRegex::compile(QString::fromUtf8(scan.pattern));
  ASSERT_TRUE(regex);
  const QString text = QString::fromUtf8(scan.text);
  const QList<RegexMatch> expected = regex->matches(text);
  EXPECT_FALSE(expected.isEmpty());
  EXPECT_EQ(scan.runCharacter != 0 ? regex->matchesInRunsWith(text, QChar(scan.runCharacter))
                                   : regex->matchesAtWordStarts(text, scan.wordStarts),
            expected);
}

INSTANTIATE_TEST_SUITE_P(
    IcuRegex, NarrowedScanTest,
    testing::Values(
        // Matches at both ends of the text, after punctuation and after non-ASCII letters.
        NarrowedScanCase{"(?i)\\b(jan|march)\\b", "Jan 4, x-march, émarch and MARCH", u"jJmM"},
        // A look-behind still sees the character before a candidate; "12" inside "a12" is no candidate.
        NarrowedScanCase{"(?<![\\w.])\\d{1,2}(?::\\d\\d)?", "9:30 a12 .5 (10) 11", u"0123456789"},
        // Overlapping candidates: the next search starts after the previous match.
        NarrowedScanCase{"\\b\\d+ \\d+", "1 2 3 4 5", u"0123456789"},
        // Case folding reaches beyond ASCII: a long s matches "s" without being an ASCII "s".
        NarrowedScanCase{"(?i)\\bsep\\b", "\u017Fep, SEP and sep", u"sS"},
        // Look-arounds see past a run's ends; two matches in one run.
        NarrowedScanCase{"(?<![\\w.])[a-z]+@[a-z]+(?![\\w@])", "a@b x.c@d e@f@g h@i,j@k\tl@m", u"", u'@'},
        // Runs at the very start and end of the text.
        NarrowedScanCase{"\\S*@\\S*", "@start middle end@", u"", u'@'}));

}  // namespace
}  // namespace quorbel
