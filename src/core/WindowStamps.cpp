#include "core/WindowStamps.h"

#include "core/DateResolution.h"
#include "core/IcuRegex.h"
#include "core/TextRules.h"

#include <algorithm>

namespace quorbel {

namespace {

// A window's labels are capitalised; a sentence ("are you free today?") has
// lower-case words.
bool holdsOnlyCapitalisedWords(const QString& line) {
  return std::ranges::none_of(wordsOf(line), [](const QString& word) { return word.at(0).isLower(); });
}

bool isRelativeDayButton(const ChronoParseCandidate& candidate, const QString& text) {
  const QString word = lowercased(trimmed(candidate.matchedText));
  if (word != u"today" && word != u"yesterday") return false;
  const LineSpan line = lineAt(text, candidate.index);
  return holdsOnlyCapitalisedWords(text.mid(line.start, line.end - line.start));
}

// "Mon 13", "Wed 15 Thu 16": weekdays with their days of the month and nothing else.
bool isCalendarStripCell(const ChronoParseCandidate& candidate, const QString& text) {
  static const IcuRegex cells =
      *IcuRegex::compile(QStringLiteral(R"((?i)^\s*(?:(?:mon|tue|wed|thu|fri|sat|sun)[a-z]*\.?,?\s+\d{1,2}\s*)+$)"));
  const LineSpan line = lineAt(text, candidate.index);
  return cells.contains(text.mid(line.start, line.end - line.start));
}

bool isClockAloneOnItsLine(const ChronoParseCandidate& candidate, const QString& text, Instant referenceDate,
                           const DateCalendar& calendar) {
  static const IcuRegex clock = *IcuRegex::compile(QStringLiteral(R"((?i)\d{1,2}(?:[:.]\d{2}|\s*[ap]\.?m\b))"));
  if (candidate.endDate || !hasCertainTime(candidate)) return false;
  const std::optional<RegexMatch> found = clock.firstMatch(candidate.matchedText);
  if (!found) return false;
  const qsizetype end = candidate.index + candidate.length;
  const LineSpan line = lineAt(text, candidate.index + found->start);
  const qsizetype before = std::max(candidate.index, line.start);
  const qsizetype after = std::min(end, line.end);
  const QString outside = text.mid(line.start, before - line.start) + u' ' + text.mid(after, line.end - after);
  if (!letterAndNumberRuns(outside).isEmpty()) return false;
  if (!hasCertainDate(candidate)) return true;
  // A day on the line above with words before it is a message list's row
  // ("Team dinner Thursday" over "9:41 AM"); a date alone there heads its time.
  if (line.start > candidate.index) {
    const LineSpan dateLine = lineAt(text, candidate.index);
    return !letterAndNumberRuns(text.mid(dateLine.start, candidate.index - dateLine.start)).isEmpty();
  }
  // A message's stamp tells when it came: never a day after the picture was taken.
  const std::optional<Instant> day = calendar.startOfDay(candidate.startDate);
  const std::optional<Instant> today = calendar.startOfDay(referenceDate);
  return day && today && *day <= *today;
}

}  // namespace

bool isWindowStamp(const ChronoParseCandidate& candidate, const QString& text, Instant referenceDate,
                   const DateCalendar& calendar) {
  qsizetype end = 0;
  if (candidate.index < 0 || __builtin_add_overflow(candidate.index, candidate.length, &end) || end > text.size())
    return false;
  return isRelativeDayButton(candidate, text) || isCalendarStripCell(candidate, text) ||
         isClockAloneOnItsLine(candidate, text, referenceDate, calendar);
}

}  // namespace quorbel
