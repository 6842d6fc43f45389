#include "core/TextRules.h"

#include "core/UnicodeProperties.h"

#include <unicode/brkiter.h>
#include <unicode/coll.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace quorbel {

namespace {

icu::UnicodeString aliasOf(const QString& text) {
  return icu::UnicodeString(false, reinterpret_cast<const char16_t*>(text.constData()),
                            static_cast<int32_t>(text.size()));
}

QString fromIcu(const icu::UnicodeString& text) {
  return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// Below U+0300 every character is a control, a line break or stands alone:
// no grapheme rule joins two of them but a carriage return to its line feed,
// and no rule looks back past a break between two of them, so the text on
// either side of such a break is segmented on its own.
bool isPlainPair(char16_t before, char16_t after) {
  constexpr char16_t firstCombiningMark = 0x300;
  return before < firstCombiningMark && after < firstCombiningMark;
}

bool isLineEnd(char16_t before, char16_t after) { return before == u'\r' && after == u'\n'; }

// One iterator per thread, made once: making one costs more than segmenting a line.
icu::BreakIterator* characterBreakIterator() {
  thread_local const std::unique_ptr<icu::BreakIterator> iterator = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> made(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    return U_FAILURE(status) ? nullptr : std::move(made);
  }();
  return iterator.get();
}

// Appends the boundaries of text[from, to) after `from`, `to` included.
void appendBreakIteratorBoundaries(QList<qsizetype>& boundaries, const QString& text, qsizetype from, qsizetype to) {
  icu::BreakIterator* iterator = characterBreakIterator();
  if (!iterator) {
    for (qsizetype position = from + 1; position <= to; ++position) boundaries.append(position);
    return;
  }
  const icu::UnicodeString alias(false, reinterpret_cast<const char16_t*>(text.constData()) + from,
                                 static_cast<int32_t>(to - from));
  iterator->setText(alias);
  for (int32_t boundary = iterator->next(); boundary != icu::BreakIterator::DONE; boundary = iterator->next()) {
    boundaries.append(from + boundary);
  }
}

// A user-perceived character belongs to a word when its first code point is a
// letter or a number.
bool startsWordCharacter(const QString& text, qsizetype position) {
  const QChar unit = text.at(position);
  char32_t codePoint = unit.unicode();
  if (unit.isHighSurrogate() && position + 1 < text.size() && text.at(position + 1).isLowSurrogate()) {
    codePoint = QChar::surrogateToUcs4(unit, text.at(position + 1));
  }
  return isLetter(codePoint) || isNumber(codePoint);
}

// The maximal runs of word characters, as [first, last) indexes of the boundaries.
QList<std::pair<qsizetype, qsizetype>> runsBetween(const QString& text, const QList<qsizetype>& boundaries) {
  QList<std::pair<qsizetype, qsizetype>> runs;
  std::optional<qsizetype> runStart;
  for (qsizetype i = 0; i + 1 < boundaries.size(); ++i) {
    if (startsWordCharacter(text, boundaries[i])) {
      if (!runStart) runStart = i;
    } else if (runStart) {
      runs.append({*runStart, i});
      runStart.reset();
    }
  }
  if (runStart) runs.append({*runStart, boundaries.size() - 1});
  return runs;
}

}  // namespace

bool isWhiteSpaceOrNewline(char32_t codePoint) { return u_isUWhiteSpace(static_cast<UChar32>(codePoint)); }

bool isNewline(QChar character) {
  const char16_t c = character.unicode();
  return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

LineSpan lineAround(const QString& text, qsizetype from, qsizetype to) {
  LineSpan span{from, to};
  while (span.start > 0 && !isNewline(text.at(span.start - 1))) --span.start;
  while (span.end < text.size() && !isNewline(text.at(span.end))) ++span.end;
  return span;
}

QString trimmed(const QString& text) {
  // White space never lies outside the basic plane, so code units suffice.
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && isWhiteSpaceOrNewline(text.at(begin).unicode())) ++begin;
  while (end > begin && isWhiteSpaceOrNewline(text.at(end - 1).unicode())) --end;
  return text.mid(begin, end - begin);
}

QString trimmedOf(const QString& text, QStringView characters) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && characters.contains(text.at(begin))) ++begin;
  while (end > begin && characters.contains(text.at(end - 1))) --end;
  return text.mid(begin, end - begin);
}

qsizetype graphemeLength(const QString& text) { return graphemeBoundaries(text).size() - 1; }

QList<qsizetype> graphemeBoundaries(const QString& text) {
  QList<qsizetype> boundaries{0};
  const qsizetype size = text.size();
  const auto unit = [&text](qsizetype position) { return text.at(position).unicode(); };
  for (qsizetype position = 1; position < size; ++position) {
    if (isPlainPair(unit(position - 1), unit(position))) {
      if (!isLineEnd(unit(position - 1), unit(position))) boundaries.append(position);
      continue;
    }
    // The stretch the plain rule cannot settle runs from the last boundary to
    // the next break between two plain characters.
    qsizetype end = position + 1;
    while (end < size && !(isPlainPair(unit(end - 1), unit(end)) && !isLineEnd(unit(end - 1), unit(end)))) ++end;
    appendBreakIteratorBoundaries(boundaries, text, boundaries.last(), end);
    position = end;
  }
  if (boundaries.last() != size) boundaries.append(size);
  return boundaries;
}

std::pair<qsizetype, qsizetype> widenedByCharacters(const QString& text, qsizetype start, qsizetype end,
                                                    qsizetype reach) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> iterator(
      icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  if (U_FAILURE(status)) return {std::max<qsizetype>(0, start - reach), std::min(text.size(), end + reach)};
  const icu::UnicodeString alias = aliasOf(text);
  iterator->setText(alias);
  const auto boundaryAtOrBefore = [&](qsizetype position) -> int32_t {
    // ICU reads a position inside a surrogate pair as the pair's start; no boundary lies between.
    if (position > 0 && position < text.size() && text.at(position).isLowSurrogate() &&
        text.at(position - 1).isHighSurrogate()) {
      --position;
    }
    const auto offset = static_cast<int32_t>(position);
    return iterator->isBoundary(offset) ? offset : iterator->preceding(offset);
  };
  const auto boundaryAtOrAfter = [&](qsizetype position) -> int32_t {
    const auto offset = static_cast<int32_t>(position);
    return iterator->isBoundary(offset) ? offset : iterator->following(offset);
  };
  int32_t from = boundaryAtOrBefore(start);
  for (qsizetype step = 0; step < reach && from > 0; ++step) from = iterator->preceding(from);
  int32_t to = boundaryAtOrAfter(end);
  for (qsizetype step = 0; step < reach && to < text.size(); ++step) to = iterator->following(to);
  return {from, to};
}

QList<QStringList> letterAndNumberRuns(const QString& text) {
  QList<QStringList> runs;
  const QList<qsizetype> boundaries = graphemeBoundaries(text);
  for (const auto& [first, last] : runsBetween(text, boundaries)) {
    QStringList& run = runs.emplaceBack();
    run.reserve(last - first);
    for (qsizetype i = first; i < last; ++i) run.append(text.mid(boundaries[i], boundaries[i + 1] - boundaries[i]));
  }
  return runs;
}

QStringList wordsOf(const QString& text) {
  QStringList words;
  const QList<qsizetype> boundaries = graphemeBoundaries(text);
  for (const auto& [first, last] : runsBetween(text, boundaries)) {
    words.append(text.mid(boundaries[first], boundaries[last] - boundaries[first]));
  }
  return words;
}

qsizetype wordCount(const QString& text) { return runsBetween(text, graphemeBoundaries(text)).size(); }

QStringList graphemeChunks(const QString& text, qsizetype size) {
  QStringList chunks;
  const QList<qsizetype> boundaries = graphemeBoundaries(text);
  const qsizetype step = std::max<qsizetype>(size, 1);
  for (qsizetype first = 0; first + 1 < boundaries.size(); first += step) {
    const qsizetype last = std::min(first + step, boundaries.size() - 1);
    chunks.append(text.mid(boundaries.at(first), boundaries.at(last) - boundaries.at(first)));
  }
  return chunks;
}

QString leadingGraphemes(const QString& text, qsizetype count) {
  return count > 0 ? graphemeChunks(text, count).value(0) : QString();
}

int localizedCaseInsensitiveCompare(const QString& a, const QString& b) {
  // Secondary strength tells accents apart but not letter case. Case folding
  // first covers locales such as POSIX whose order tells case apart anyway.
  // Comparing is safe from several threads once the collator is made.
  static const std::unique_ptr<icu::Collator> collator = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> made(icu::Collator::createInstance(icu::Locale::getDefault(), status));
    if (U_FAILURE(status)) return std::unique_ptr<icu::Collator>();
    made->setStrength(icu::Collator::SECONDARY);
    return made;
  }();
  if (!collator) return QString::compare(a, b, Qt::CaseInsensitive);
  icu::UnicodeString foldedA = aliasOf(a);
  icu::UnicodeString foldedB = aliasOf(b);
  UErrorCode status = U_ZERO_ERROR;
  return collator->compare(foldedA.foldCase(), foldedB.foldCase(), status);
}

QString lowercased(const QString& text) {
  icu::UnicodeString copy(reinterpret_cast<const char16_t*>(text.constData()), static_cast<int32_t>(text.size()));
  copy.toLower(icu::Locale::getRoot());
  return fromIcu(copy);
}

bool containsAnyOf(const QString& text, const QStringList& table) {
  for (const QString& entry : table) {
    if (text.contains(entry)) return true;
  }
  return false;
}

bool textEquals(const QString& a, const QString& b) {
  return a == b || a.normalized(QString::NormalizationForm_D) == b.normalized(QString::NormalizationForm_D);
}

QStringList splitAtEachNewline(const QString& text) {
  QStringList pieces;
  qsizetype pieceStart = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (isNewline(text.at(i))) {
      pieces.append(text.mid(pieceStart, i - pieceStart));
      pieceStart = i + 1;
    }
  }
  pieces.append(text.mid(pieceStart));
  return pieces;
}

QStringList nonEmptyTrimmedLines(const QString& text) {
  QStringList lines;
  for (const QString& piece : splitAtEachNewline(text)) {
    const QString line = trimmed(piece);
    if (!line.isEmpty()) lines.append(line);
  }
  return lines;
}

}  // namespace quorbel
