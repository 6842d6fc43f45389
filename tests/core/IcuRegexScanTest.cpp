#include "core/IcuRegex.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

// The narrowed scans must find exactly what a scan of the whole text finds.
namespace quorbel {
namespace {

struct NarrowedScanCase {
  const char* pattern;
  const char* text;
  const char16_t* wordStarts = u"";  // the characters a match may begin with
  char16_t runCharacter = 0;         // when set, only the runs holding this character are scanned
};

class NarrowedScanTest : public testing::TestWithParam<NarrowedScanCase> {};

TEST_P(NarrowedScanTest, FindsWhatTheWholeScanFinds) {
  const NarrowedScanCase& scan = GetParam();
  const auto regex = IcuRegex::compile(QString::fromUtf8(scan.pattern));
  ASSERT_TRUE(regex);
  const QString text = QString::fromUtf8(scan.text);
  const QList<RegexMatch> expected = regex->matches(text);
  EXPECT_FALSE(expected.isEmpty());
  EXPECT_EQ(scan.runCharacter != 0 ? regex->matchesInRunsWith(text, QChar(scan.runCharacter), scan.wordStarts)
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
        NarrowedScanCase{"(?<![\\w.])[a-z]+@[a-z]+(?![\\w@])", "a@b x.c@d e@f@g h@i,j@k\tl@m", u"abcdefghijklm", u'@'},
        // Runs at the very start and end of the text.
        NarrowedScanCase{"\\S*@\\S*", "@start middle end@", u"@e", u'@'},
        // Within a run, only word starts are tried: after punctuation, not inside a word; a non-ASCII start is tried.
        NarrowedScanCase{"(?<![\\w@./:\\-])(?i)[a-z\\d]+\\.(?:com|org)\\b", "https://a.com/b?c=d.org x.org \u017Fx.com",
                         u"abcdx", u'.'}));

// Matchers are kept between searches: searches from several threads at once,
// each over its own text and with each kind of search, find what they find alone.
TEST(IcuRegex, SearchesFromSeveralThreadsAtOnceSeeTheirOwnTexts) {
  const auto regex = IcuRegex::compile(QStringLiteral("(?<![\\w.])(\\d+)\\.(\\w+)"));
  ASSERT_TRUE(regex);
  struct Expected {
    QString text;
    QList<RegexMatch> matches;
  };
  std::vector<Expected> expected;
  for (int thread = 0; thread < 4; ++thread) {
    const QString text = QStringLiteral("x%1.a %2.b9 c%1.d").arg(thread).arg(thread * 11);
    expected.push_back({text, regex->matches(text)});
  }
  std::atomic<int> mismatches = 0;
  std::vector<std::thread> threads;
  for (const Expected& own : expected) {
    threads.emplace_back([&regex, &own, &mismatches] {
      for (int round = 0; round < 300; ++round) {
        const bool same = regex->matches(own.text) == own.matches &&
                          regex->matchesAtWordStarts(own.text, u"0123456789") == own.matches &&
                          regex->matchesInRunsWith(own.text, u'.', u"0123456789") == own.matches &&
                          regex->firstMatch(own.text) == own.matches.first() &&
                          regex->matchAt(own.text, own.matches.first().start) == own.matches.first();
        if (!same) ++mismatches;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace quorbel
