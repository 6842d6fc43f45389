#include "core/TravelEnds.h"

#include "core/CityTimeZones.h"
#include "core/DateResolution.h"
#include "core/IcuRegex.h"
#include "core/TextRules.h"
#include "core/TimetableStops.h"
#include "core/WordTables.h"

#include <algorithm>

namespace quorbel {

namespace {

constexpr Instant longestJourney = 36 * secondsPerHour;
// "Lisbon (LIS)", "Salt Lake City (SLC)": a city with its code, and no more.
constexpr qsizetype longestCityLine = 4;

bool liesIn(const ChronoParseCandidate& candidate, const QString& text) {
  return candidate.index >= 0 && candidate.length >= 0 && candidate.index <= text.size() - candidate.length;
}

// Where the text that leads to the candidate on its line starts: after the
// candidate before it on that line ("Departs 6:15 AM · Arrives 9:40 AM" leads
// with " · Arrives "), else at the line's start.
qsizetype leadStart(const ChronoParseCandidate& candidate, const QList<ChronoParseCandidate>& candidates,
                    const QString& text, bool& followsAnotherTime) {
  const LineSpan line = lineAt(text, candidate.index);
  qsizetype from = line.start;
  followsAnotherTime = false;
  for (const ChronoParseCandidate& other : candidates) {
    const qsizetype otherEnd = other.index + other.length;
    if (&other == &candidate || !liesIn(other, text) || other.index < line.start || otherEnd > candidate.index) {
      continue;
    }
    if (otherEnd > from) from = otherEnd;
    followsAnotherTime = followsAnotherTime || hasCertainTime(other);
  }
  return from;
}

bool holdsWord(const QString& lowerText, const QStringList& words) {
  return std::ranges::any_of(wordsOf(lowerText), [&](const QString& word) { return words.contains(word); });
}

// The nearest non-empty line above the candidate's, as a label alone ("Arrive" over "Boston South
// Station 10:40 AM" in a table), lower-cased and without its colon.
QString labelLineAbove(const QString& text, qsizetype position) {
  LineSpan line = lineAt(text, position);
  while (line.start > 0) {
    line = lineAt(text, line.start - 1);
    const QString label = trimmedOf(lowercased(text.mid(line.start, line.end - line.start)), u" \t:");
    if (!label.isEmpty()) return label;
  }
  return QString();
}

// "10:05 +1": timetables mark a time on a later day than the departure's, which only an arrival is.
bool marksLaterDay(const ChronoParseCandidate& candidate, const QString& text) {
  static const IcuRegex laterDay =
      *IcuRegex::compile(QStringLiteral(R"((?i)^\d{1,2}[:.h][0-5]\d(?:\s*[ap]\.?m\.?)?\s*\+\s*[12](?![\d:]))"));
  return laterDay.contains(text.mid(candidate.index, lineAt(text, candidate.index).end - candidate.index));
}

// The second stop of a ticket's timetable: "11:20  Paris Gare du Nord" under
// "08:01  London St Pancras Int'l". A third stop makes it a day's agenda
// ("09:00 Welcome", "09:30 Keynote", "10:30 Break") rather than a journey.
bool isArrivalStop(const ChronoParseCandidate& candidate, const QString& text) {
  const LineSpan line = lineAt(text, candidate.index);
  if (!trimmed(text.mid(line.start, candidate.index - line.start)).isEmpty()) return false;
  // The stop's line, the four above it (two stops, each perhaps after a journey's length) and the one below.
  QStringList lines{text.mid(line.start, line.end - line.start)};
  for (LineSpan above = line; lines.size() < 5 && above.start > 0;) {
    above = lineAt(text, above.start - 1);
    lines.prepend(text.mid(above.start, above.end - above.start));
  }
  const qsizetype arrival = lines.size() - 1;
  if (line.end < text.size()) {
    const LineSpan below = lineAt(text, line.end + 1);
    lines.append(text.mid(below.start, below.end - below.start));
  }
  const auto stopBefore = [&](qsizetype stop) -> std::optional<qsizetype> {
    for (const qsizetype previous : {stop - 1, stop - 2}) {
      if (nextTimetableStop(lines, previous) == stop) return previous;
    }
    return std::nullopt;
  };
  const std::optional<qsizetype> departure = stopBefore(arrival);
  return departure && !stopBefore(*departure) && !nextTimetableStop(lines, arrival);
}

// "Arrives 9:40", not "please arrive by 7:45": a word of arrival not followed by a deadline's word.
bool isArrival(const ChronoParseCandidate& candidate, const QList<ChronoParseCandidate>& candidates,
               const QString& text) {
  if (arrivalWords().contains(labelLineAbove(text, candidate.index)) || marksLaterDay(candidate, text)) return true;
  bool followsAnotherTime = false;
  const qsizetype from = leadStart(candidate, candidates, text, followsAnotherTime);
  const QString lead = lowercased(text.mid(from, candidate.index - from));
  if (followsAnotherTime && lead.contains(u'→')) return true;
  const QList<QStringList> words = letterAndNumberRuns(lead);
  for (qsizetype i = 0; i < words.size(); ++i) {
    if (!arrivalWords().contains(words[i].join(QString()))) continue;
    const QString next = i + 1 < words.size() ? words[i + 1].join(QString()) : QString();
    return next != u"by"_qs && next != u"before"_qs;
  }
  return false;
}

std::optional<CalendarComponents> statedDay(const ChronoParseCandidate& candidate) {
  const QMap<QString, qint64>& values = candidate.startComponents.values;
  if (!candidate.startComponents.certain.contains(u"day"_qs)) return std::nullopt;
  return CalendarComponents{
      .year = values.value(u"year"_qs), .month = values.value(u"month"_qs, 1), .day = values.value(u"day"_qs, 1)};
}

CalendarComponents withTimeOf(CalendarComponents day, const ChronoParseCandidate& candidate) {
  const QMap<QString, qint64>& values = candidate.startComponents.values;
  day.hour = values.value(u"hour"_qs);
  day.minute = values.value(u"minute"_qs);
  day.second = 0;
  day.millisecond = 0;
  return day;
}

std::optional<Instant> arrivalOf(const ChronoParseCandidate& candidate, const QList<ChronoParseCandidate>& candidates,
                                 const QString& text, Instant start, const DateCalendar& calendar) {
  // The city is named from the end of the departure's time on: "09:00 → Edinburgh 13:21";
  // else on a short line of its own below ("10:05 +1" over "Lisbon (LIS)").
  bool followsAnotherTime = false;
  const qsizetype from = leadStart(candidate, candidates, text, followsAnotherTime);
  const LineSpan line = lineAt(text, from);
  std::optional<QString> cityZone = timeZoneOfCityIn(text.mid(from, line.end - from));
  if (!cityZone && line.end + 1 < text.size()) {
    const LineSpan below = lineAt(text, line.end + 1);
    const QString belowText = text.mid(below.start, below.end - below.start);
    if (wordCount(belowText) <= longestCityLine) cityZone = timeZoneOfCityIn(belowText);
  }
  const DateCalendar arrivalCalendar = cityZone ? DateCalendar(*cityZone) : calendar;
  const std::optional<CalendarComponents> day = statedDay(candidate);
  const std::optional<CalendarComponents> startDay = calendar.components(start);
  if (!day && !startDay) return std::nullopt;
  std::optional<Instant> end = arrivalCalendar.instant(withTimeOf(day ? *day : *startDay, candidate));
  // An overnight journey arrives the next day.
  if (end && !day && *end <= start) end = arrivalCalendar.addingDays(*end, 1);
  return end;
}

}  // namespace

std::optional<Instant> arrivalEnd(const DraftDate& date, const QList<ChronoParseCandidate>& candidates,
                                  const QString& text, const DateCalendar& calendar) {
  if (date.allDay) return std::nullopt;
  // Only a text that speaks of a departure, or lays its stops out as a timetable, is a journey:
  // "arrive 8:30 for warm-up" is no arrival.
  const bool speaksOfDeparture = holdsWord(lowercased(text), departureWords());
  std::optional<Instant> earliest;
  for (const ChronoParseCandidate& candidate : candidates) {
    if (!liesIn(candidate, text) || !hasCertainTime(candidate)) continue;
    if (!isArrivalStop(candidate, text) && !(speaksOfDeparture && isArrival(candidate, candidates, text))) {
      continue;
    }
    const std::optional<Instant> end = arrivalOf(candidate, candidates, text, date.start, calendar);
    if (end && *end > date.start && *end - date.start <= longestJourney && (!earliest || *end < *earliest)) {
      earliest = end;
    }
  }
  return earliest;
}

std::optional<Instant> checkOutEnd(const DraftDate& date, const QList<ChronoParseCandidate>& candidates,
                                   const QString& text, const DateCalendar& calendar) {
  for (const ChronoParseCandidate& candidate : candidates) {
    // A departure with its time is a journey's start, not a check-out.
    if (!liesIn(candidate, text) || !hasCertainDate(candidate) || hasCertainTime(candidate)) continue;
    const LineSpan line = lineAt(text, candidate.index);
    if (!containsAnyOf(lowercased(text.mid(line.start, candidate.index - line.start)), checkOutPhrases())) continue;
    const std::optional<CalendarComponents> day = statedDay(candidate);
    if (!day) continue;
    std::optional<Instant> end;
    if (date.allDay) {
      end = calendar.instant(*day).and_then([&](Instant checkOut) { return calendar.addingDays(checkOut, 1); });
    } else {
      // The check-out's own time, or a time after it on its line.
      for (const ChronoParseCandidate& time : candidates) {
        if (hasCertainTime(time) && time.index >= candidate.index && time.index < line.end) {
          end = calendar.instant(withTimeOf(*day, time));
          break;
        }
      }
    }
    if (end && *end > date.start) return end;
  }
  return std::nullopt;
}

}  // namespace quorbel
