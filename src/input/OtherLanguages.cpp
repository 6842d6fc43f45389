#include "input/OtherLanguages.h"

#include "core/TextRules.h"

#include <QSet>

#include <limits>
#include <vector>

namespace quorbel {

namespace {

// Distinct small words of one language that make a page of that language.
constexpr qsizetype fewestTellingWords = 3;

// Small words of each language that English text does not use, as the
// English model reads them: without their accents.
const QSet<QString>& frenchWords() {
  static const QSet<QString> words{"le",   "la",    "les",   "de",   "des",   "du",   "et",
                                   "vous", "nous",  "pour",  "avec", "une",   "dans", "aux",
                                   "sur",  "merci", "votre", "sans", "avant", "chez", "par"};
  return words;
}

const QSet<QString>& germanWords() {
  static const QSet<QString> words{"der", "das",  "und",   "mit",   "bis",   "uhr",   "zum",   "zur",
                                   "ist", "ein",  "eine",  "wir",   "ihr",   "fur",   "den",   "dem",
                                   "auf", "euch", "nicht", "bitte", "liebe", "viele", "gruppe"};
  return words;
}

bool isAscii(QChar c) { return c.unicode() < 0x80; }

}  // namespace

std::optional<TesseractEngine::Language> otherLanguageOf(const QList<RecognizedLine>& lines) {
  QSet<QString> french, german;
  for (const RecognizedLine& line : lines)
    for (const QString& word : wordsOf(line.text)) {
      const QString lower = word.toLower();
      if (frenchWords().contains(lower)) french.insert(lower);
      if (germanWords().contains(lower)) german.insert(lower);
    }
  if (std::max(french.size(), german.size()) < fewestTellingWords || french.size() == german.size())
    return std::nullopt;
  return french.size() > german.size() ? TesseractEngine::Language::french : TesseractEngine::Language::german;
}

QString withLettersOfOtherLanguage(const QString& english, const QString& other) {
  // The cheapest way from the first reading to the second by allowed steps
  // only; none means the second reading changes more than letters.
  constexpr int impossible = std::numeric_limits<int>::max() / 2;
  const qsizetype rows = english.size() + 1, columns = other.size() + 1;
  std::vector<int> cost(static_cast<size_t>(rows * columns), impossible);
  const auto at = [&](qsizetype i, qsizetype j) -> int& { return cost[static_cast<size_t>(i * columns + j)]; };
  // A character of the second reading next to position j that the English model cannot read.
  const auto beside = [&](qsizetype j) {
    return (j > 0 && !isAscii(other[j - 1])) || (j < other.size() && !isAscii(other[j]));
  };
  at(0, 0) = 0;
  for (qsizetype i = 0; i < rows; ++i)
    for (qsizetype j = 0; j < columns; ++j) {
      int& here = at(i, j);
      if (i > 0 && j > 0) {
        const QChar from = english[i - 1], to = other[j - 1];
        if (from == to)
          here = std::min(here, at(i - 1, j - 1));
        else if (!isAscii(to) && !from.isDigit())
          here = std::min(here, at(i - 1, j - 1) + 1);
      }
      if (j > 0 && (!isAscii(other[j - 1]) || (other[j - 1].isSpace() && (beside(j - 1) || beside(j)))))
        here = std::min(here, at(i, j - 1) + 1);
      if (i > 0 && !english[i - 1].isDigit() && beside(j)) here = std::min(here, at(i - 1, j) + 1);
    }
  return at(rows - 1, columns - 1) < impossible ? other : english;
}

}  // namespace quorbel
