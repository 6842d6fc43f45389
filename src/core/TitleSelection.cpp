#include "core/TitleSelection.h"

#include "core/EventDraft.h"
#include "core/IcuRegex.h"
#include "core/TextRules.h"
#include "core/UnicodeProperties.h"

#include <algorithm>

namespace quorbel {

namespace {

const QStringList fragmentWords{"am", "pm", "today", "tomorrow"};
const QStringList genericHeadings{"calendar invitation", "event invitation", "invitation", "agenda", "details"};
const QStringList labelPrefixes{"from:", "to:", "when:", "where:", "join link:", "zoom:", "location:", "venue:"};
const QStringList dayAndMonthNames{"monday",  "tuesday",   "wednesday", "thursday", "friday",  "saturday", "sunday",
                                   "january", "february",  "march",     "april",    "may",     "june",     "july",
                                   "august",  "september", "october",   "november", "december"};
const QStringList streetWords{"street", "st.", "road", "rd.", "avenue", "ave", "blvd", "boulevard", "suite", "ste."};

constexpr qsizetype minimumTitleLength = 3;
constexpr qsizetype maximumTitleLength = 90;
constexpr qsizetype maximumGroupSize = 3;
constexpr qsizetype maximumJoinedLength = 120;
constexpr QStringView trimSet = u" \t,.-:;|";

struct TitleCandidate {
  QString text;
  int lineIndex = 0;
};

const IcuRegex& timePattern() {
  static const IcuRegex pattern = *IcuRegex::compile(QString::fromUtf8(
      "(?i)\\b\\d{1,2}(:\\d{2})?\\s*(a\\.?m\\.?|p\\.?m\\.?)\\b|\\b\\d{1,2}\\s*(to|-|\u2013)\\s*\\d{1,2}(:\\d{2})?\\b"));
  return pattern;
}

const IcuRegex& streetNumberPattern() {
  static const IcuRegex pattern = *IcuRegex::compile(QStringLiteral("^\\d{2,}\\b"));
  return pattern;
}

QStringList cutList(const QList<std::optional<QString>>& excludedTexts) {
  QStringList pieces;
  for (const std::optional<QString>& excluded : excludedTexts) {
    if (!excluded) continue;
    for (const QString& piece : splitAtEachNewline(*excluded)) {
      const QString cut = trimmed(lowercased(piece));
      if (!cut.isEmpty()) pieces.append(cut);
    }
  }
  return pieces;
}

QString cleanedLine(const QString& line, const QStringList& cuts) {
  QString text = trimmed(line);
  for (const QString& cut : cuts) text.remove(cut, Qt::CaseInsensitive);
  return trimmedOf(text, trimSet);
}

bool isCapitalised(const QStringList& word) {
  if (isUppercaseCharacter(word.first())) return true;
  for (const QString& character : word) {
    if (!isUppercaseCharacter(character) && !isNumber(character.toUcs4().value(0))) return false;
  }
  return true;
}

bool startsWithAny(const QString& text, const QStringList& prefixes) {
  for (const QString& prefix : prefixes) {
    if (text.startsWith(prefix)) return true;
  }
  return false;
}

}  // namespace

bool isDateFragment(const QString& text) {
  if (!containsLetter(text) && containsDecimalDigit(text)) return true;
  const QString lower = lowercased(text);
  for (const QString& word : fragmentWords) {
    if (lower == word || lower.startsWith(word + u' ')) return true;
  }
  return false;
}

bool isAddressLike(const QString& text) {
  return streetNumberPattern().contains(text) && containsAnyOf(lowercased(text), streetWords);
}

bool isNonTitleLine(const QString& text) {
  if (isDateFragment(text) || timePattern().contains(text) || isAddressLike(text)) return true;
  const QString lower = trimmed(lowercased(text));
  if (genericHeadings.contains(lower) || startsWithAny(lower, labelPrefixes)) return true;
  return containsDecimalDigit(text) && containsAnyOf(lower, dayAndMonthNames);
}

bool isTitleContinuation(const QString& text) {
  if (text.contains(u':') || timePattern().contains(text) || isAddressLike(text)) return false;
  const QList<QStringList> words = letterAndNumberRuns(text);
  if (words.isEmpty()) return false;
  const qsizetype capitalised = std::count_if(words.begin(), words.end(), isCapitalised);
  return capitalised >= 2 && capitalised * 2 >= words.size();
}

QString selectTitle(const QList<OCRLine>& lines, const QList<std::optional<QString>>& excludedTexts) {
  const QStringList cuts = cutList(excludedTexts);
  QList<TitleCandidate> candidates;
  for (const OCRLine& line : lines) {
    const QString text = cleanedLine(line.text, cuts);
    const qsizetype length = graphemeLength(text);
    if (length < minimumTitleLength || length > maximumTitleLength || isNonTitleLine(text)) continue;
    candidates.append({text, line.lineIndex});
  }
  if (candidates.isEmpty()) return QString::fromUtf16(untitledEventTitle);

  QStringList group{candidates.first().text};
  int lastLineIndex = candidates.first().lineIndex;
  for (qsizetype i = 1; i < candidates.size(); ++i) {
    const TitleCandidate& next = candidates[i];
    if (qint64{next.lineIndex} != qint64{lastLineIndex} + 1 || group.size() >= maximumGroupSize ||
        !isTitleContinuation(next.text) ||
        graphemeLength((group + QStringList{next.text}).join(u' ')) > maximumJoinedLength) {
      break;
    }
    group.append(next.text);
    lastLineIndex = next.lineIndex;
  }
  return group.join(u' ');
}

}  // namespace quorbel
