#include "core/StatedEndTime.h"

#include "core/DateResolution.h"
#include "core/TextRules.h"
#include "core/WordTables.h"

namespace quorbel {

namespace {

// Longer than this is another day's business, not the end of the event.
constexpr Instant longestDay = 12 * secondsPerHour;
// How far back on its line the word that ends something is looked for.
constexpr qsizetype leadLength = 40;

// The words that end something, and the small words that may stand between
// them and the time ("ends about", "back by", "wraps up around").
const QStringList endWords = {u"until"_qs,  u"till"_qs,   u"til"_qs,      u"ends"_qs,      u"end"_qs,
                              u"ending"_qs, u"finish"_qs, u"finishes"_qs, u"finishing"_qs, u"wraps"_qs,
                              u"wrap"_qs,   u"back"_qs,   u"over"_qs};
const QStringList fillerWords = {u"about"_qs,   u"around"_qs, u"approx"_qs, u"approximately"_qs,
                                 u"roughly"_qs, u"by"_qs,     u"at"_qs,     u"up"_qs};

bool saysItEnds(const ChronoParseCandidate& candidate, const QString& text) {
  const LineSpan line = lineAt(text, candidate.index);
  const qsizetype from = std::max(line.start, candidate.index - leadLength);
  // The parser keeps a leading "about" or "at" in its match.
  qsizetype digit = 0;
  while (digit < candidate.matchedText.size() && !candidate.matchedText.at(digit).isDigit()) ++digit;
  const QString lead = lowercased(text.mid(from, candidate.index - from) + candidate.matchedText.left(digit));
  if (containsAnyOf(lead, deadlinePhrases())) return false;
  QStringList words = wordsOf(lead);
  while (!words.isEmpty() && fillerWords.contains(words.last())) words.removeLast();
  return !words.isEmpty() && endWords.contains(words.last());
}

}  // namespace

std::optional<Instant> statedEndTime(const DraftDate& date, const QList<ChronoParseCandidate>& candidates,
                                     const QString& text, const DateCalendar& calendar) {
  if (date.allDay) return std::nullopt;
  const std::optional<CalendarComponents> startDay = calendar.components(date.start);
  if (!startDay) return std::nullopt;
  for (const ChronoParseCandidate& candidate : candidates) {
    if (candidate.index < 0 || candidate.index > text.size() || !hasCertainTime(candidate) ||
        hasCertainDate(candidate) || candidate.endDate || !saysItEnds(candidate, text)) {
      continue;
    }
    CalendarComponents end = *startDay;
    end.hour = candidate.startComponents.values.value(u"hour"_qs);
    end.minute = candidate.startComponents.values.value(u"minute"_qs);
    end.second = 0;
    end.millisecond = 0;
    const std::optional<Instant> instant = calendar.instant(end);
    if (instant && *instant > date.start && *instant - date.start <= longestDay) return instant;
  }
  return std::nullopt;
}

}  // namespace quorbel
