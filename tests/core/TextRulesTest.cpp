/*
 * Tests the Unicode text helpers: trimming, grapheme cluster counts, boundaries, chunks and
 * widening, word runs, substring tables, comparison, lower-casing and line splitting. It also
 * tests the match positions and anchored matching of IcuRegex. Boundaries are UTF-16 offsets into
 * the QString, and the mixed-text test checks them against ICU's character break iterator.
 */
#include "core/IcuRegex.h"
#include "core/TextRules.h"

#include <gtest/gtest.h>

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

namespace quorbel {
namespace {

TEST(TextRulesTest, TrimmingRemovesUnicodeWhiteSpaceAndLineBreaksOnly) {
  // Non-breaking space, line separator, ideographic space, tab, CR and LF are all stripped from
  // both ends.
  EXPECT_EQ(trimmed(QString::fromUtf8("\u00a0\u2028 \t Hall A\u3000\r\n")), QStringLiteral("Hall A"));
  EXPECT_EQ(trimmed(QStringLiteral("\u200bword\u200b")),
            QStringLiteral("\u200bword\u200b"));  // zero width space is not white space
  // Input that is all white space yields an empty string.
  EXPECT_EQ(trimmed(QStringLiteral(" \n ")), QString());
}

TEST(TextRulesTest, LengthsCountGraphemeClusters) {
  EXPECT_EQ(graphemeLength(QString::fromUtf8("e\u0301")), 1);
  // The three joined code points form one cluster, and "!" forms a second.
  EXPECT_EQ(graphemeLength(QString::fromUtf8("\U0001F469\u200D\U0001F4BB!")), 2);
  // CR followed by LF is one cluster.
  EXPECT_EQ(graphemeLength(QStringLiteral("\r\n")), 1);
  EXPECT_EQ(graphemeLength(QString()), 0);
}

TEST(TextRulesTest, GraphemeBoundariesAreUtf16Offsets) {
  // Offsets count UTF-16 units. "e" plus a combining accent spans 1 to 3, CR LF spans 3 to 5, and
  // the emoji, which lies outside the basic plane, takes two units from 5 to 7.
  EXPECT_EQ(graphemeBoundaries(QString::fromUtf8("ae\u0301\r\n\U0001F600")), QList<qsizetype>({0, 1, 3, 5, 7}));
  // Empty text still has the single boundary 0.
  EXPECT_EQ(graphemeBoundaries(QString()), QList<qsizetype>({0}));
}

// Plain characters take a shortcut; every other stretch, and its seams with
// plain text, must come out as the break iterator cuts the whole text.
TEST(TextRulesTest, GraphemeBoundariesAgreeWithTheBreakIteratorOverMixedText) {
  const QStringList pieces{
      QStringLiteral("ab"),
      QStringLiteral("\r\n"),
      QStringLiteral("\r"),
      QStringLiteral("\n\t\u00ad\u00a9"),                                   // controls, soft hyphen, an emoji sign
      QString::fromUtf8("e\u0301\u0302"),                                   // combining marks
      QString::fromUtf8("\u200d\u00ae\u200d"),                              // joiners beside a plain emoji sign
      QString::fromUtf8("\U0001F469\u200D\U0001F4BB\U0001F44D\U0001F3FD"),  // joined emoji, a skin tone
      QString::fromUtf8("\U0001F1EB\U0001F1F7\U0001F1E9"),                  // regional indicators
      QString::fromUtf8("\u1100\u1161\u11a8\uac00"),                        // Hangul jamo and a syllable
      QString::fromUtf8("\u0915\u094d\u0937\u093f"),                        // a Devanagari conjunct
      QString::fromUtf8("\u0600\u0661"),                                    // a prepended mark
      QString::fromUtf8("\u2014\u00e9"),
      QString(QChar(0xd83d)),  // a lone surrogate
  };
  // The reference boundaries come straight from ICU over the whole text. The UnicodeString is a
  // read-only alias of the QString's buffer and does not copy it, so that QString must stay alive
  // while the iterator runs.
  const auto breakIteratorBoundaries = [](const QString& text) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> iterator(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    const icu::UnicodeString alias(false, reinterpret_cast<const char16_t*>(text.constData()),
                                   static_cast<int32_t>(text.size()));
    iterator->setText(alias);
    QList<qsizetype> boundaries{0};
    // next() returns each boundary after 0 until DONE, so the list starts at 0 and ends at the
    // text's length.
    for (int32_t boundary = iterator->next(); boundary != icu::BreakIterator::DONE; boundary = iterator->next()) {
      boundaries.append(boundary);
    }
    return boundaries;
  };
  // Every ordered triple of the 13 pieces is tried, which gives 2,197 texts, so every seam between
  // plain and special stretches is covered.
  for (const QString& first : pieces) {
    for (const QString& second : pieces) {
      for (const QString& third : pieces) {
        const QString text = first + second + third;
        EXPECT_EQ(graphemeBoundaries(text), breakIteratorBoundaries(text)) << text.toStdString();
      }
    }
  }
}

TEST(TextRulesTest, WordsAreRunsOfLettersAndNumbersWithTheirMarks) {
  const QString text = QString::fromUtf8("Caf\u00e9 e\u0301t\u00e9, 3B\u2014room\U0001F600 \U0001D400x_\u200d\r\n");
  // Words keep their combining marks. They are split at the dash and at the emoji, and they keep a
  // letter from outside the basic plane. The underscore and the joiner end a word.
  EXPECT_EQ(wordsOf(text), QStringList({QString::fromUtf8("Caf\u00e9"), QString::fromUtf8("e\u0301t\u00e9"), "3B",
                                        "room", QString::fromUtf8("\U0001D400x")}));
  const QList<QStringList> runs = letterAndNumberRuns(text);
  ASSERT_EQ(runs.size(), 5);
  // letterAndNumberRuns splits a word into its clusters, so "e" together with its mark is one
  // element.
  EXPECT_EQ(runs[1], QStringList({QString::fromUtf8("e\u0301"), "t", QString::fromUtf8("\u00e9")}));
  EXPECT_EQ(runs[4], QStringList({QString::fromUtf8("\U0001D400"), "x"}));
  // Punctuation and spaces alone give no words.
  EXPECT_TRUE(wordsOf(QStringLiteral(" ,; ")).isEmpty());
}

// Widening near a part finds the same characters as counting all of them from the start.
TEST(TextRulesTest, WideningByCharactersMatchesTheBoundariesOfTheWholeText) {
  const QString text = QString::fromUtf8("ae\u0301\r\n\U0001F469\u200D\U0001F4BBxy\U0001F1EB\U0001F1F7e\u0301z");
  const QList<qsizetype> boundaries = graphemeBoundaries(text);
  for (qsizetype start = 0; start <= text.size(); ++start) {
    for (qsizetype end = start; end <= text.size(); ++end) {
      for (const qsizetype reach : {0, 1, 3, 100}) {
        // first is the index of the last boundary at or before start, and last is the index of the
        // first boundary at or after end. reach then moves that many clusters outward on each
        // side, clamped to the ends of the text, so a reach of 100 always gives 0 and the text's
        // length.
        const qsizetype first = std::upper_bound(boundaries.begin(), boundaries.end(), start) - boundaries.begin() - 1;
        const qsizetype last = std::lower_bound(boundaries.begin(), boundaries.end(), end) - boundaries.begin();
        const std::pair<qsizetype, qsizetype> expected{boundaries[std::max<qsizetype>(0, first - reach)],
                                                       boundaries[std::min(boundaries.size() - 1, last + reach)]};
        EXPECT_EQ(widenedByCharacters(text, start, end, reach), expected) << start << " " << end << " " << reach;
      }
    }
  }
}

TEST(TextRulesTest, TablesMatchAsPlainSubstrings) {
  // Matching is by plain substring, so "maybe" holds "may".
  EXPECT_TRUE(containsAnyOf(QStringLiteral("maybe later"), {"june", "may"}));
  // "May" does not hold "may", so the match is case-sensitive.
  EXPECT_FALSE(containsAnyOf(QStringLiteral("May"), {"may"}));
  // An empty table matches nothing.
  EXPECT_FALSE(containsAnyOf(QStringLiteral("anything"), {}));
}

TEST(TextRulesTest, ChunksAndPrefixesNeverSplitAGraphemeCluster) {
  const QString accented = QString::fromUtf8("e\u0301");
  const QString coder = QString::fromUtf8("\U0001F469\u200D\U0001F4BB");
  EXPECT_EQ(graphemeChunks(QStringLiteral("abcde"), 2), QStringList({"ab", "cd", "e"}));
  // The accented e and the joined emoji are two clusters, so together they fill the first chunk of
  // 2 despite their many UTF-16 units.
  EXPECT_EQ(graphemeChunks(accented + coder + QStringLiteral("x"), 2), QStringList({accented + coder, "x"}));
  EXPECT_EQ(graphemeChunks(QStringLiteral("ab"), 5), QStringList({"ab"}));
  EXPECT_TRUE(graphemeChunks(QString(), 3).isEmpty());
  EXPECT_EQ(leadingGraphemes(coder + accented + QStringLiteral("yz"), 2), coder + accented);
  // Asking for zero clusters gives an empty string.
  EXPECT_EQ(leadingGraphemes(QStringLiteral("ab"), 0), QString());
}

TEST(TextRulesTest, LocalizedComparisonIgnoresCaseButNotAccents) {
  EXPECT_EQ(localizedCaseInsensitiveCompare(QStringLiteral("Work"), QStringLiteral("wORK")), 0);
  // Accents are not folded, so "Cafe" and its accented form compare unequal.
  EXPECT_NE(localizedCaseInsensitiveCompare(QStringLiteral("Cafe"), QString::fromUtf8("Caf\u00e9")), 0);
  // Ordering ignores case, so "apple" comes before "Banana" even though 'B' has a smaller code
  // unit than 'a'.
  EXPECT_LT(localizedCaseInsensitiveCompare(QStringLiteral("apple"), QStringLiteral("Banana")), 0);
  EXPECT_GT(localizedCaseInsensitiveCompare(QStringLiteral("zoo"), QStringLiteral("Apple")), 0);
}

TEST(TextRulesTest, LowerCasingIsFullUnicodeMapping) {
  EXPECT_EQ(lowercased(QString::fromUtf8("STRASSE \u0130")), QString::fromUtf8("strasse i\u0307"));
}

TEST(TextRulesTest, EachLineBreakSeparatesOnItsOwn) {
  // CR and LF each split on their own, so "\r\n" leaves an empty piece between them.
  EXPECT_EQ(splitAtEachNewline(QStringLiteral("a\r\nb\u2029c")), QStringList({"a", "", "b", "c"}));
  // Lines are trimmed and empty ones are dropped; the trailing vertical tab does not survive.
  EXPECT_EQ(nonEmptyTrimmedLines(QStringLiteral(" a \r\n\r\n b\x0b")), QStringList({"a", "b"}));
}

TEST(TextRulesTest, RegexReportsUtf16PositionsAndGroups) {
  const auto regex = IcuRegex::compile(QStringLiteral("(\\d+)(x)?"));
  ASSERT_TRUE(regex);
  const QList<RegexMatch> found = regex->matches(QString::fromUtf8("\U0001F600 12 and 345x"));
  ASSERT_EQ(found.size(), 2);
  // The emoji takes two UTF-16 units and a space follows it, so "12" starts at 3.
  EXPECT_EQ(found[0].start, 3);
  // An optional group that took no part in the match reports a start of -1.
  EXPECT_EQ(found[0].groupStarts[2], -1);
  EXPECT_EQ(found[1].text, QStringLiteral("345x"));
  EXPECT_EQ(found[1].groups[1], QStringLiteral("345"));
  // A pattern that fails to compile gives an empty result.
  EXPECT_FALSE(IcuRegex::compile(QStringLiteral("(unclosed")));
  // The second argument makes matching case-insensitive.
  EXPECT_TRUE(IcuRegex::compile(QStringLiteral("HELLO"), true)->contains(QStringLiteral("say hello")));
}

TEST(TextRulesTest, RegexMatchesAtAPositionSeeingTheTextBefore) {
  const auto regex = IcuRegex::compile(QStringLiteral("\\b(\\d+)"));
  ASSERT_TRUE(regex);
  const QString text = QStringLiteral("a12 34");
  // A match tried at 4 sees the space before it, so \b holds there.
  EXPECT_EQ(regex->matchAt(text, 4)->text, QStringLiteral("34"));
  EXPECT_FALSE(regex->matchAt(text, 2));  // inside a word: no boundary before it
  EXPECT_FALSE(regex->matchAt(text, 3));  // a match exists later, but not here
  // Position 7 lies past the end of the six-character text, so nothing is found.
  EXPECT_FALSE(regex->matchAt(text, 7));
}

}  // namespace
}  // namespace quorbel
