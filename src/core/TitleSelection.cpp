#include "core/TitleSelection.h"

#include "core/EventDraft.h"
#include "core/IcuRegex.h"
#include "core/TextRules.h"
#include "core/UnicodeProperties.h"
#include "core/WordTables.h"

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
// Separators left at either end once a date or place is cut out of a line.
constexpr QStringView trimSet = u" \t,.-:;|@\u2013\u2014\u2022\u00b7";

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

// Words that joined a cut date or place to the rest of the line: "Lunch with
// Ana at" once "tomorrow" and "Cafe Vita" are gone.
const QStringList danglingWords{"at", "on", "in", "from", "@"};

QString withoutDanglingWords(QString text) {
  for (bool changed = true; changed;) {
    changed = false;
    text = trimmedOf(text, trimSet);
    const QString lower = lowercased(text);
    for (const QString& word : danglingWords) {
      if (lower.endsWith(u' ' + word)) {
        text.chop(word.size() + 1);
        changed = true;
      }
    }
  }
  return text;
}

// Calendar notices put the date after an at sign: "Team sync @ Thu Mar 12, 2026 2pm".
QString withoutDateTail(const QString& text) {
  const qsizetype at = text.indexOf(u" @ ");
  if (at > 0 && containsDecimalDigit(text.mid(at))) return text.left(at);
  return text;
}

QString withoutTitlePrefixes(QString text) {
  for (bool changed = true; changed;) {
    changed = false;
    const QString lower = lowercased(text);
    for (const QString& prefix : titlePrefixes()) {
      if (lower.startsWith(prefix)) {
        text = trimmed(text.mid(prefix.size()));
        changed = true;
        break;
      }
    }
  }
  return text;
}

QString cleanedLine(const QString& line, const QStringList& cuts) {
  QString text = trimmed(line);
  const qsizetype uncut = text.size();
  for (const QString& cut : cuts) text.remove(cut, Qt::CaseInsensitive);
  text = withoutDateTail(withoutTitlePrefixes(trimmedOf(text, trimSet)));
  if (text.size() == uncut) return text;
  // A cut leaves its seams: runs of white space become one space.
  return withoutDanglingWords(text.simplified());
}

bool startsWithPhrase(const QString& lower, const QString& phrase) {
  if (!lower.startsWith(phrase)) return false;
  if (lower.size() == phrase.size() || !phrase.back().isLetter()) return true;
  return !lower.at(phrase.size()).isLetter();
}

// "Inbox 24", "12 members", "# general": a window's own labels.
bool isApplicationChrome(const QString& lower) {
  if (lower.startsWith(u'#')) return true;
  QString bare;
  for (const QChar c : lower) {
    if (!c.isDigit() && c != u'(' && c != u')' && c != u'\u2022') bare.append(c);
  }
  return applicationChromeLines().contains(bare.simplified());
}

bool isBoilerplate(const QString& text) {
  const QString lower = trimmed(lowercased(text));
  for (const QString& start : boilerplateLineStarts()) {
    if (startsWithPhrase(lower, start)) return true;
  }
  return containsAnyOf(lower, boilerplatePhrases()) || isApplicationChrome(lower);
}

// The value of the first line labelled as the title ("Topic: Budget review")
// that makes a title.
std::optional<QString> labelledTitle(const QList<OCRLine>& lines, const QStringList& cuts);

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
  if (isBoilerplate(text)) return true;
  return containsDecimalDigit(text) && containsAnyOf(lower, dayAndMonthNames);
}

bool isTitleContinuation(const QString& text) {
  if (text.contains(u':') || timePattern().contains(text) || isAddressLike(text)) return false;
  const QList<QStringList> words = letterAndNumberRuns(text);
  if (words.isEmpty()) return false;
  const qsizetype capitalised = std::count_if(words.begin(), words.end(), isCapitalised);
  return capitalised >= 2 && capitalised * 2 >= words.size();
}

namespace {

bool makesTitle(const QString& text) {
  const qsizetype length = graphemeLength(text);
  return length >= minimumTitleLength && length <= maximumTitleLength && !isNonTitleLine(text);
}

std::optional<QString> labelledTitle(const QList<OCRLine>& lines, const QStringList& cuts) {
  for (const OCRLine& line : lines) {
    const QString text = trimmed(line.text);
    const QString lower = lowercased(text);
    for (const QString& label : titleLabels()) {
      if (!lower.startsWith(label)) continue;
      const QString value = cleanedLine(text.mid(label.size()), cuts);
      if (makesTitle(value)) return value;
    }
  }
  return std::nullopt;
}

}  // namespace

QString selectTitle(const QList<OCRLine>& lines, const QList<std::optional<QString>>& excludedTexts) {
  const QStringList cuts = cutList(excludedTexts);
  if (std::optional<QString> labelled = labelledTitle(lines, cuts)) return *labelled;
  QList<TitleCandidate> candidates;
  for (const OCRLine& line : lines) {
    const QString text = cleanedLine(line.text, cuts);
    if (makesTitle(text)) candidates.append({text, line.lineIndex});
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
