/*
 * Tests how recognised text candidates become an ordered document. documentFromCandidates sorts
 * them into rows with a vertical tolerance, documentFromOrderedCandidates keeps the given order,
 * and documentFromText splits pasted text into lines. Each result numbers its lines, joins their
 * text with newlines into rawText and averages their confidence. sortTolerantly must stay stable
 * and keep every item even when its comparison is not transitive.
 */
#include "core/OrderedDocument.h"
#include "core/ReadingOrderSort.h"

#include <gtest/gtest.h>

#include <random>

namespace quorbel {
namespace {

// Builds a candidate whose box is 0.2 wide and 0.02 tall and is centred vertically on centreY, so
// the distance between two candidates' centres can be set exactly.
OCRTextCandidate candidate(const char* text, double x, double centreY, float confidence = 1.0f) {
  return {QString::fromUtf8(text), {x, centreY - 0.01, 0.2, 0.02}, confidence};
}

QStringList textsOf(const OCRDocument& document) {
  QStringList texts;
  for (const OCRLine& line : document.lines) texts.append(line.text);
  return texts;
}

TEST(OCRDocumentTest, CandidatesOnOneRowReadLeftToRightAndRowsTopDown) {
  // 0.01 apart: one row, left first. 0.02 apart: the upper one first even on the right.
  EXPECT_EQ(textsOf(documentFromCandidates({candidate("right", 0.6, 0.51), candidate("left", 0.1, 0.50)})),
            QStringList({"left", "right"}));
  // These centres are 0.02 apart, so they form separate rows, and the upper one (the larger y) is
  // read first.
  EXPECT_EQ(textsOf(documentFromCandidates({candidate("lower", 0.1, 0.50), candidate("upper", 0.6, 0.52)})),
            QStringList({"upper", "lower"}));
}

TEST(OCRDocumentTest, OrderedCandidatesKeepTheirOrderAcrossColumns) {
  // A left column's second line comes before the right column's first, though lower.
  const OCRDocument document = documentFromOrderedCandidates(
      {candidate("left one", 0.1, 0.8, 0.5f), candidate("left two", 0.1, 0.7), candidate("right one", 0.6, 0.8)});
  EXPECT_EQ(textsOf(document), QStringList({"left one", "left two", "right one"}));
  EXPECT_EQ(document.lines.at(2).lineIndex, 2);
  EXPECT_EQ(document.rawText, "left one\nleft two\nright one");
  // The confidences 0.5, 1 and 1 average to 2.5 / 3.
  EXPECT_FLOAT_EQ(document.averageConfidence, 2.5f / 3.0f);
}

TEST(OCRDocumentTest, LinesAreNumberedJoinedAndAveraged) {
  const OCRDocument document =
      documentFromCandidates({candidate("second", 0.1, 0.4, 0.5f), candidate("first", 0.1, 0.8, 1.0f)});
  ASSERT_EQ(document.lines.size(), 2);
  EXPECT_EQ(document.lines[0].lineIndex, 0);
  EXPECT_EQ(document.lines[1].lineIndex, 1);
  EXPECT_EQ(document.rawText, QStringLiteral("first\nsecond"));
  EXPECT_FLOAT_EQ(document.averageConfidence, 0.75f);

  // An empty candidate list must give exactly what emptyDocument() returns.
  const OCRDocument none = documentFromCandidates({});
  EXPECT_EQ(none, emptyDocument());
}

TEST(OCRDocumentTest, InconsistentComparisonNeverFailsAndKeepsEveryCandidate) {
  // A staircase of fragments, each within the tolerance of the next, forms cycles.
  std::mt19937 random(7);
  for (int size : {3, 19, 20, 21, 200}) {
    QList<OCRTextCandidate> candidates;
    for (int i = 0; i < size; ++i) {
      candidates.append(candidate(QByteArray::number(i).constData(),
                                  std::uniform_real_distribution<double>(0, 1)(random), 0.5 + 0.01 * (i % 3)));
    }
    const OCRDocument document = documentFromCandidates(candidates);
    ASSERT_EQ(document.lines.size(), size);
    // Order is not checked here. The sorted texts must equal "0" to "size-1" sorted, which shows
    // that nothing was lost or duplicated.
    QStringList sorted = textsOf(document);
    sorted.sort();
    QStringList expected;
    for (int i = 0; i < size; ++i) expected.append(QString::number(i));
    expected.sort();
    EXPECT_EQ(sorted, expected);
  }
}

TEST(OCRDocumentTest, TolerantSortIsStable) {
  QList<std::pair<int, int>> items;
  // Keys 0 to 3 repeat every four items, and the second field records each item's input position.
  // Items with equal keys must therefore keep ascending positions.
  for (int i = 0; i < 100; ++i) items.append({i % 4, i});
  sortTolerantly(items, [](const auto& a, const auto& b) { return a.first < b.first; });
  for (qsizetype i = 1; i < items.size(); ++i) {
    if (items[i - 1].first == items[i].first)
      EXPECT_LT(items[i - 1].second, items[i].second);
    else
      EXPECT_LT(items[i - 1].first, items[i].first);
  }
}

TEST(OCRDocumentTest, TextLinesKeepTheirNumbersAcrossBlankLines) {
  const QString text = QStringLiteral("  Team sync \n\nRoom 4\r\n");
  const OCRDocument document = documentFromText(text);
  ASSERT_EQ(document.lines.size(), 2);
  // The first line is trimmed and gets a box of x 0, y 0, width 1, height 0, with confidence 1 and
  // index 0.
  EXPECT_EQ(document.lines[0], (OCRLine{QStringLiteral("Team sync"), {0, 0, 1, 0}, 1.0f, 0}));
  // "\r\n" separates twice, so Room 4 is piece 2 and an empty piece follows it.
  EXPECT_EQ(document.lines[1].lineIndex, 2);
  EXPECT_EQ(document.rawText, text);
  EXPECT_FLOAT_EQ(document.averageConfidence, 1.0f);

  // Spaces around a newline and a U+2028 separator give no lines. rawText still keeps the text as
  // given, and the average confidence is 0 rather than a division by zero.
  const OCRDocument blank = documentFromText(QStringLiteral(" \n \u2028 "));
  EXPECT_TRUE(blank.lines.isEmpty());
  EXPECT_EQ(blank.rawText, QStringLiteral(" \n \u2028 "));
  EXPECT_EQ(blank.averageConfidence, 0.0f);
}

TEST(OCRDocumentTest, LinesAreCountedAsTheDocumentHasThem) {
  const QString texts[] = {
      u""_qs,
      u" \n \u2028 "_qs,
      u"  Team sync \n\nRoom 4\r\n"_qs,
      u"one\u0085two\u2029\tthree\x0b\x0cfour"_qs,
      u"\u00a0\u3000\nword"_qs,
      u"no break at all"_qs,
  };
  // For each sample, textLineCount must agree with the number of lines documentFromText keeps. The
  // samples cover empty text, several kinds of line break and non-breaking spaces.
  for (const QString& text : texts)
    EXPECT_EQ(textLineCount(text), documentFromText(text).lines.size()) << text.toStdString();
}

}  // namespace
}  // namespace quorbel
