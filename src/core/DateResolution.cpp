#include "core/DateResolution.h"

#include "core/TextRules.h"
#include "core/WindowStamps.h"
#include "core/WordTables.h"

#include <QSet>
#include <QUuid>

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <string>

namespace quorbel {

namespace {

constexpr double combinedConfidence = 0.82;
constexpr double combinedAlternativeConfidence = 0.78;
constexpr qsizetype maximumFollowerDistance = 180;  // UTF-16 code units between a date and its time
constexpr Instant sameDayEndLimit = 64800;

// The weights of a reading, in hundredths like the confidences. A date with a
// time scores its confidence plus 35; a pair of a date line and a time line
// scores above any single candidate.
constexpr int statedDateAndTimeBonus = 35;
constexpr int missingTimePenalty = -5;
constexpr int combinedReadingScore = 140;
constexpr int labelledLineWeight = 40;
constexpr int metadataLineWeight = -100;
constexpr int deadlineLineWeight = -50;
constexpr int pastDateWeight = -60;
// A time belongs to the nearest date before it: a pair loses a point for every
// 20 code units between its date and its time, or the start of the time's line
// when that is a later one (a station's or a room's name before the time on
// the next line takes it no further away).
constexpr qsizetype pairDistanceUnit = 20;
// How far before a value the words that make it a replaced one are looked for.
constexpr qsizetype formerValueLead = 20;
// Lines in a row that each begin with a date list a calendar's days ("Coming
// up\nMarch 10 – PTO meeting\nMarch 17 – Early release\n..."): the event a
// newsletter features stands apart from such a list, under its own heading.
constexpr int shortestDateList = 3;
constexpr int dateListWeight = -40;
constexpr qsizetype maximumDateListLead = 5;

bool holdsAny(const QSet<QString>& certain, std::initializer_list<const char16_t*> names) {
  // The names are literals: looked up without copying them.
  return std::ranges::any_of(names, [&](const char16_t* name) {
    return certain.contains(QString::fromRawData(reinterpret_cast<const QChar*>(name),
                                                 static_cast<qsizetype>(std::char_traits<char16_t>::length(name))));
  });
}

bool isDateOnly(const ChronoParseCandidate& candidate) {
  return hasCertainDate(candidate) && !hasCertainTime(candidate);
}

bool isTimeOnly(const ChronoParseCandidate& candidate) {
  return hasCertainTime(candidate) && !hasCertainDate(candidate);
}

// Confidences are summed in hundredths so that a date with a time scores
// exactly 0.95 rather than 0.8 + 0.15 in binary.
int confidenceHundredths(const ChronoParseCandidate& candidate) {
  int hundredths = hasCertainDate(candidate) ? 80 : 55;
  if (hasCertainTime(candidate)) hundredths += 15;
  if (candidate.endDate) hundredths += 5;
  return std::min(hundredths, 98);
}

int selectionScore(const ChronoParseCandidate& candidate) {
  const int confidence = confidenceHundredths(candidate);
  if (!hasCertainTime(candidate)) return confidence + missingTimePenalty;
  if (hasCertainDate(candidate)) return confidence + statedDateAndTimeBonus;
  return confidence;
}

DatePlacement placementIn(const DateContext& context, const ChronoParseCandidate& candidate,
                          const DateCalendar& calendar) {
  if (context.text.isEmpty()) return {};
  DatePlacement placement = placementOf(candidate, context.text);
  if (context.recognisedPicture && context.referenceDate &&
      isWindowStamp(candidate, context.text, *context.referenceDate, calendar)) {
    placement.senderTimestamp = true;
  }
  return placement;
}

// Each signal counts once, whichever part of a pair shows it.
int placementWeight(const DatePlacement& placement) {
  int weight = 0;
  if (placement.labelledLine) weight += labelledLineWeight;
  if (placement.metadataLine || placement.senderTimestamp) weight += metadataLineWeight;
  if (placement.deadlineLine) weight += deadlineLineWeight;
  return weight;
}

DatePlacement joined(const DatePlacement& a, const DatePlacement& b) {
  return {a.labelledLine || b.labelledLine,
          a.metadataLine || b.metadataLine,
          a.senderTimestamp || b.senderTimestamp,
          a.deadlineLine || b.deadlineLine,
          a.insideLinkOrIdentifier || b.insideLinkOrIdentifier,
          a.aloneOnLine && b.aloneOnLine};
}

qsizetype pairGap(const ChronoParseCandidate& date, const ChronoParseCandidate& time, const QString& text) {
  const qsizetype dateEnd = date.index + date.length;
  qsizetype timeLineStart = std::min(time.index, text.size());
  while (timeLineStart > dateEnd && !isNewline(text.at(timeLineStart - 1))) --timeLineStart;
  return (timeLineStart > dateEnd ? timeLineStart : time.index) - dateEnd;
}

int pairScore(const ChronoParseCandidate& date, const ChronoParseCandidate& time, const QString& text) {
  const qsizetype gap = time.index < date.index ? 0 : pairGap(date, time, text);
  return combinedReadingScore - static_cast<int>(gap / pairDistanceUnit);
}

// Only the nearest time is tried for the main reading, unless it lets people
// in and the next one on its line starts the event ("Doors 7:00 PM · Show 8:00 PM").
const ChronoParseCandidate& eventTime(const QList<const ChronoParseCandidate*>& times, const QString& text) {
  const ChronoParseCandidate& nearest = *times.first();
  if (times.size() < 2 || text.isEmpty()) return nearest;
  const ChronoParseCandidate& next = *times.at(1);
  const qsizetype lineStart = text.lastIndexOf(u'\n', std::min(nearest.index, text.size() - 1)) + 1;
  const qsizetype nextStart = std::min(next.index, text.size());
  const QString lead = lowercased(text.mid(lineStart, nearest.index - lineStart));
  const bool nextOnSameLine = !text.mid(nearest.index, nextStart - nearest.index).contains(u'\n');
  return nextOnSameLine && containsAnyOf(lead, entryPhrases()) ? next : nearest;
}

// A value a change replaced: "Changed: time (was 8:30 AM - 9:15 AM)".
bool isFormerValue(const ChronoParseCandidate& candidate, const QString& text) {
  const qsizetype start = std::clamp<qsizetype>(candidate.index, 0, text.size());
  const qsizetype from = std::max<qsizetype>(0, start - formerValueLead);
  const QList<QStringList> words = letterAndNumberRuns(lowercased(text.mid(from, start - from)));
  if (words.isEmpty()) return false;
  const QString last = words.last().join(QString());
  const QString lastTwo = words.size() > 1 ? words.at(words.size() - 2).join(QString()) + u' ' + last : last;
  return formerValueWords().contains(last) || formerValueWords().contains(lastTwo);
}

bool onOneLine(const QString& text, qsizetype from, qsizetype to) {
  from = std::clamp<qsizetype>(from, 0, text.size());
  to = std::clamp<qsizetype>(to, from, text.size());
  return !QStringView(text).mid(from, to - from).contains(u'\n');
}

// The starts of the lines that begin with a dated candidate, after bullets and
// spaces, or inside one that runs on from the line before ("12:30 PM\nMarch 20").
QSet<qsizetype> datedLineStarts(const QList<ChronoParseCandidate>& candidates, const QString& text) {
  QSet<qsizetype> starts;
  for (const ChronoParseCandidate& candidate : candidates) {
    qsizetype end = 0;
    if (candidate.index < 0 || candidate.index >= text.size() || !hasCertainDate(candidate) ||
        __builtin_add_overflow(candidate.index, candidate.length, &end)) {
      continue;
    }
    const LineSpan line = lineAt(text, candidate.index);
    // The parser may leave out a day's or month's short name before the date ("Apr 20–24").
    const QString lead = trimmedOf(text.mid(line.start, candidate.index - line.start), u" \t-*•·–—>");
    if (lead.size() <= maximumDateListLead && !lead.contains(u' ')) starts.insert(line.start);
    end = std::min(end, text.size());
    for (qsizetype i = candidate.index; i < end; ++i) {
      if (isNewline(text.at(i)) && i + 1 < end && !isNewline(text.at(i + 1))) starts.insert(i + 1);
    }
  }
  return starts;
}

// The start of the line before the one starting at `lineStart`, or -1 at the text's start.
qsizetype previousLineStart(const QString& text, qsizetype lineStart) {
  if (lineStart <= 0) return -1;
  qsizetype lineBreak = lineStart - 1;
  if (lineBreak > 0 && text.at(lineBreak) == u'\n' && text.at(lineBreak - 1) == u'\r') --lineBreak;
  return lineAt(text, lineBreak).start;
}

// The start of the line after the one `line` spans, or -1 at the text's end.
qsizetype nextLineStart(const QString& text, const LineSpan& line) {
  qsizetype start = line.end + 1;
  if (start < text.size() && text.at(line.end) == u'\r' && text.at(start) == u'\n') ++start;
  return start < text.size() ? start : -1;
}

bool isInDateList(const ChronoParseCandidate& candidate, const QString& text, const QSet<qsizetype>& datedLines) {
  if (candidate.index < 0 || candidate.index >= text.size()) return false;
  const LineSpan line = lineAt(text, candidate.index);
  if (!datedLines.contains(line.start)) return false;
  int lines = 1;
  for (qsizetype start = previousLineStart(text, line.start); start >= 0 && datedLines.contains(start);
       start = previousLineStart(text, start)) {
    ++lines;
  }
  for (qsizetype start = nextLineStart(text, line); start >= 0 && datedLines.contains(start);
       start = nextLineStart(text, lineAt(text, start))) {
    ++lines;
  }
  return lines >= shortestDateList;
}

// A reply's quoted messages or header lines: what comes after them was written before.
bool holdsReplyBoundary(const QString& text, qsizetype from, qsizetype to) {
  for (qsizetype start = from; start < to;) {
    const LineSpan line = lineAt(text, start);
    const QString lower = trimmed(lowercased(text.mid(line.start, line.end - line.start)));
    if (lower.startsWith(u'>') || containsAnyOf(lower, messageStampPhrases())) return true;
    for (const QString& label : messageHeaderLabels()) {
      if (lower.startsWith(label)) return true;
    }
    start = line.end + 1;
  }
  return false;
}

// Words right before a time that change the event's to it: "can we push to 2:30".
bool followsChangeWords(const ChronoParseCandidate& time, const QString& text) {
  const qsizetype start = std::clamp<qsizetype>(time.index, 0, text.size());
  const qsizetype from = std::max<qsizetype>(0, start - formerValueLead);
  return containsAnyOf(lowercased(text.mid(from, start - from)), changeLeadPhrases());
}

struct WeightedReading {
  DraftDate reading;
  int score = 0;
  qsizetype end = 0;  // where the last of its candidates ends in the text
};

// A chat's stamp of a message, "[3/9/26, 8:14 AM] Name: ...": the day a line
// was written, not one it speaks of.
bool isChatStamp(const ChronoParseCandidate& candidate, const QString& text) {
  if (candidate.index < 0 || candidate.index >= text.size()) return false;
  const LineSpan line = lineAt(text, candidate.index);
  const QStringView lineText = QStringView(text).mid(line.start, line.end - line.start);
  const qsizetype close = lineText.indexOf(u']');
  return lineText.startsWith(u'[') && close > candidate.index - line.start;
}

// Whether a date between a date and a time takes the time: one that names its
// day, unless it is a chat's stamp. A weekday after a date is the same day
// told again ("03/21/2026 (Sat.)").
bool takesLaterTimes(const ChronoParseCandidate& candidate, const QString& text) {
  return holdsAny(candidate.startComponents.certain, {u"month", u"day"}) && !isChatStamp(candidate, text);
}

// The time-only candidates that start at most 180 code units after the end of
// `date`'s match, by position (equal positions keep the parser's order). A time
// belongs to the nearest date before it: one with another date between is
// left out ("Mon, March 9: classes resume\nWed, March 11: early release, 12:15 PM").
// With the text, values a change replaced are left out.
QList<const ChronoParseCandidate*> followers(const ChronoParseCandidate& date,
                                             const QList<ChronoParseCandidate>& candidates, const QString& text = {}) {
  // Positions come from the script; arithmetic that would overflow finds no follower.
  qsizetype dateEnd = 0;
  if (__builtin_add_overflow(date.index, date.length, &dateEnd)) return {};
  QList<const ChronoParseCandidate*> found;
  qsizetype nextDate = std::numeric_limits<qsizetype>::max();
  for (const ChronoParseCandidate& candidate : candidates) {
    qsizetype distance = 0;
    // The position first: it rules out nearly every candidate of a long text at once.
    if (__builtin_sub_overflow(candidate.index, dateEnd, &distance) || distance < 0 ||
        distance > maximumFollowerDistance) {
      continue;
    }
    if (takesLaterTimes(candidate, text)) {
      nextDate = std::min(nextDate, candidate.index);
    } else if (isTimeOnly(candidate) && !isFormerValue(candidate, text)) {
      found.append(&candidate);
    }
  }
  erase_if(found, [nextDate](const ChronoParseCandidate* time) { return time->index > nextDate; });
  std::ranges::stable_sort(found, {}, &ChronoParseCandidate::index);
  return found;
}

// A time before the date on its line, when no time follows there: "9:15 AM -
// 10:00 AM, starting Saturday, March 21".
const ChronoParseCandidate* leadingTimeOnLine(const ChronoParseCandidate& date,
                                              const QList<ChronoParseCandidate>& candidates, const QString& text) {
  const ChronoParseCandidate* nearest = nullptr;
  for (const ChronoParseCandidate& candidate : candidates) {
    if (candidate.index >= date.index || !isTimeOnly(candidate) || isFormerValue(candidate, text)) continue;
    if (!onOneLine(text, candidate.index, date.index)) continue;
    if (!nearest || candidate.index > nearest->index) nearest = &candidate;
  }
  return nearest;
}

// The time of day in `values` (missing parts 0) on the calendar day of `day`.
std::optional<Instant> timeOfDayOn(Instant day, const QMap<QString, qint64>& values, const DateCalendar& calendar) {
  const std::optional<CalendarDay> date = calendar.day(day);
  if (!date) return std::nullopt;
  return calendar.instant({.year = date->year,
                           .month = date->month,
                           .day = date->day,
                           .hour = values.value(QStringLiteral("hour"), 0),
                           .minute = values.value(QStringLiteral("minute"), 0),
                           .second = values.value(QStringLiteral("second"), 0)});
}

// An end stated as a time of day only, on the start's day, when that is after the start.
std::optional<Instant> laterTimeOnStartDay(Instant start, const QMap<QString, qint64>& endValues,
                                           const DateCalendar& calendar) {
  const std::optional<Instant> end = timeOfDayOn(start, endValues, calendar);
  if (end && *end > start) return end;
  return std::nullopt;
}

std::optional<Instant> timeOnDate(const ChronoParseCandidate& date, const ChronoParseCandidate& time,
                                  const DateCalendar& calendar) {
  if (!time.startComponents.values.contains(QStringLiteral("hour"))) return std::nullopt;
  return timeOfDayOn(date.startDate, time.startComponents.values, calendar);
}

// The end a time states, on the start's day.
std::optional<Instant> statedEndForTime(const ChronoParseCandidate& time, Instant start, const DateCalendar& calendar) {
  const std::optional<ChronoComponentSnapshot>& end = time.endComponents;
  if (!end || !holdsAny(end->certain, {u"hour", u"minute"}) || !end->values.contains(QStringLiteral("hour"))) {
    return std::nullopt;
  }
  return laterTimeOnStartDay(start, end->values, calendar);
}

Instant endOf(const ChronoParseCandidate& candidate, Instant start, const DateCalendar& calendar) {
  if (!candidate.endDate) return start + defaultEventDuration;
  const Instant end = *candidate.endDate;
  const std::optional<ChronoComponentSnapshot>& snapshot = candidate.endComponents;
  if (end - start <= sameDayEndLimit || !snapshot) return end;
  // A long span whose end stated only a time of day most likely means that time on the start's day.
  if (!holdsAny(snapshot->certain, {u"hour", u"minute"}) || holdsAny(snapshot->certain, {u"year", u"month", u"day"})) {
    return end;
  }
  return laterTimeOnStartDay(start, snapshot->values, calendar).value_or(end);
}

// A range of days that states no time: "March 10-12", "Fri 13 - Sun 15 March".
bool isDayRange(const ChronoParseCandidate& candidate) {
  return isDateOnly(candidate) && candidate.endDate && candidate.endComponents &&
         holdsAny(candidate.endComponents->certain, {u"year", u"month", u"day", u"weekday"}) &&
         !holdsAny(candidate.endComponents->certain, {u"hour", u"minute"}) && *candidate.endDate >= candidate.startDate;
}

// All day from the start of the first day to the start of the day after the last.
void spanWholeDays(DraftDate& reading, Instant first, Instant last, const DateCalendar& calendar) {
  reading.start = calendar.startOfDay(first).value_or(first);
  const Instant lastDay = calendar.startOfDay(last).value_or(last);
  reading.end = calendar.addingDays(lastDay, 1).value_or(lastDay + secondsPerDay);
  reading.allDay = true;
}

DraftDate draftDate(const ChronoParseCandidate& candidate, const DateCalendar& calendar) {
  DraftDate reading{.matchedText = candidate.matchedText,
                    .source = FieldSource::chrono(candidate.matchedText, chronoConfidence(candidate))};
  if (isDateOnly(candidate) && !candidate.endDate) {
    spanWholeDays(reading, candidate.startDate, candidate.startDate, calendar);
  } else if (isDayRange(candidate)) {
    spanWholeDays(reading, candidate.startDate, *candidate.endDate, calendar);
  } else {
    reading.start = candidate.startDate;
    reading.end = endOf(candidate, reading.start, calendar);
    reading.endStated = candidate.endDate.has_value();
  }
  return reading;
}

DraftDate combinedReading(const ChronoParseCandidate& date, const ChronoParseCandidate& time, Instant start,
                          double confidence, const DateCalendar& calendar) {
  const QString label = date.matchedText + QStringLiteral(" + ") + time.matchedText;
  const std::optional<Instant> end = statedEndForTime(time, start, calendar);
  return {start, end.value_or(start + defaultEventDuration), false,
          label, FieldSource::chrono(label, confidence),     end.has_value()};
}

ParseAlternative alternativeFrom(const DraftDate& reading) {
  return {QUuid::createUuid(), reading.matchedText, reading.start, reading.end, reading.allDay, reading.source};
}

// A conversation moves its event: after a question ("can we do 8?", "any chance
// we push it?"), a later message that names the same day at another time ("done,
// 8pm Thursday") or a time after words that change it ("pushing to 8:30") sets
// the time; the last one holds. Messages quoted under a reply are older ones,
// and a labelled line or a window's stamp proposes nothing.
DraftDate movedLater(DraftDate chosen, qsizetype after, const QList<ChronoParseCandidate>& candidates,
                     const DateContext& context, const DateCalendar& calendar) {
  const QString& text = context.text;
  if (chosen.allDay || text.isEmpty()) return chosen;
  const std::optional<CalendarDay> day = calendar.day(chosen.start);
  std::optional<Instant> moved;
  for (const ChronoParseCandidate& candidate : candidates) {
    if (candidate.index < after || candidate.index > text.size() || !hasCertainTime(candidate)) continue;
    const QStringView between = QStringView(text).mid(after, candidate.index - after);
    if (!between.contains(u'\n') || !(between.contains(u'?') || between.contains(u'\u00bf'))) continue;
    const DatePlacement placement = placementIn(context, candidate, calendar);
    if (placement.labelledLine || placement.metadataLine || placement.senderTimestamp ||
        placement.insideLinkOrIdentifier || isFormerValue(candidate, text) ||
        holdsReplyBoundary(text, after, candidate.index)) {
      continue;
    }
    if (hasCertainDate(candidate)) {
      if (calendar.day(candidate.startDate) == day) moved = candidate.startDate;
    } else if (followsChangeWords(candidate, text)) {
      moved = timeOfDayOn(chosen.start, candidate.startComponents.values, calendar).or_else([&] { return moved; });
    }
  }
  if (!moved || *moved == chosen.start) return chosen;
  chosen.end = *moved + (chosen.end - chosen.start);
  chosen.start = *moved;
  return chosen;
}

}  // namespace

bool hasCertainDate(const ChronoParseCandidate& candidate) {
  return holdsAny(candidate.startComponents.certain, {u"year", u"month", u"day", u"weekday"});
}

bool hasCertainTime(const ChronoParseCandidate& candidate) {
  return holdsAny(candidate.startComponents.certain, {u"hour", u"minute"});
}

double chronoConfidence(const ChronoParseCandidate& candidate) { return confidenceHundredths(candidate) / 100.0; }

std::optional<DraftDate> combineDateWithTime(const QList<ChronoParseCandidate>& candidates,
                                             const DateCalendar& calendar) {
  for (const ChronoParseCandidate& date : candidates) {
    if (!isDateOnly(date)) continue;
    const QList<const ChronoParseCandidate*> times = followers(date, candidates);
    if (times.isEmpty()) continue;
    // Only the nearest time is tried for the main reading.
    if (const std::optional<Instant> start = timeOnDate(date, *times.first(), calendar)) {
      return combinedReading(date, *times.first(), *start, combinedConfidence, calendar);
    }
  }
  return std::nullopt;
}

std::optional<DraftDate> resolveDate(const QList<ChronoParseCandidate>& candidates, const DateCalendar& calendar,
                                     const DateContext& context) {
  // Readings in text order: each candidate with a stated date, and each date
  // line with the nearest time after it.
  QList<std::pair<qsizetype, WeightedReading>> readings;
  const auto weigh = [&](const DraftDate& reading, int base, const DatePlacement& placement,
                         std::initializer_list<const ChronoParseCandidate*> parts) -> WeightedReading {
    int score = base + placementWeight(placement);
    // A timed reading that began before the reference instant is past; an all-day one once its day is over.
    const Instant edge = reading.allDay ? reading.end : reading.start + 1;
    if (context.referenceDate && edge <= *context.referenceDate) score += pastDateWeight;
    qsizetype end = 0;
    for (const ChronoParseCandidate* part : parts) end = std::max(end, part->index + part->length);
    return {reading, score, end};
  };
  const QSet<qsizetype> datedLines = datedLineStarts(candidates, context.text);
  for (const ChronoParseCandidate& candidate : candidates) {
    if (!hasCertainDate(candidate)) continue;
    const DatePlacement placement = placementIn(context, candidate, calendar);
    if (placement.insideLinkOrIdentifier) continue;
    const int listWeight = isInDateList(candidate, context.text, datedLines) ? dateListWeight : 0;
    readings.append({candidate.index, weigh(draftDate(candidate, calendar), selectionScore(candidate) + listWeight,
                                            placement, {&candidate})});
    if (!isDateOnly(candidate)) continue;
    const QList<const ChronoParseCandidate*> times = followers(candidate, candidates, context.text);
    // A range of days stays whole: a time after it is each day's ("Doors open at 8:00 AM each day"),
    // and tells as much as a date's time does.
    if (isDayRange(candidate)) {
      if (!times.isEmpty()) {
        readings.append(
            {candidate.index,
             weigh(draftDate(candidate, calendar), pairScore(candidate, *times.first(), context.text) + listWeight,
                   joined(placement, placementIn(context, *times.first(), calendar)), {&candidate, times.first()})});
      }
      continue;
    }
    const ChronoParseCandidate* leading =
        context.text.isEmpty() ? nullptr : leadingTimeOnLine(candidate, candidates, context.text);
    const bool followerOnLine = !times.isEmpty() && onOneLine(context.text, candidate.index, times.first()->index);
    if (times.isEmpty() && !leading) continue;
    const ChronoParseCandidate& time = leading && !followerOnLine ? *leading : eventTime(times, context.text);
    DatePlacement pairPlacement = joined(placement, placementIn(context, time, calendar));
    if (pairPlacement.insideLinkOrIdentifier) continue;
    if (const std::optional<Instant> start = timeOnDate(candidate, time, calendar)) {
      // A time beside a name under a date alone on its line, days ahead, is a
      // ticket's departure ("Kings Cross 09:00"): chats and message lists show
      // no days ahead.
      if (placement.aloneOnLine && !placement.senderTimestamp && context.referenceDate &&
          *start > *context.referenceDate + secondsPerDay) {
        pairPlacement.senderTimestamp = false;
      }
      readings.append({candidate.index, weigh(combinedReading(candidate, time, *start, combinedConfidence, calendar),
                                              pairScore(candidate, time, context.text) + listWeight, pairPlacement,
                                              {&candidate, &time})});
    }
  }
  std::ranges::stable_sort(readings, {}, &std::pair<qsizetype, WeightedReading>::first);
  const WeightedReading* best = nullptr;
  for (const auto& [position, weighted] : readings) {
    if (!best || best->score < weighted.score) best = &weighted;
  }
  if (!best) return std::nullopt;
  // The event told twice, once with its end ("9:30 works" and "Sat 9:30–11"), ends there.
  DraftDate chosen = best->reading;
  if (!chosen.allDay && !chosen.endStated) {
    for (const auto& [position, weighted] : readings) {
      const DraftDate& other = weighted.reading;
      if (!other.allDay && other.endStated && other.start == chosen.start) {
        chosen.end = other.end;
        chosen.endStated = true;
        break;
      }
    }
  }
  return movedLater(chosen, best->end, candidates, context, calendar);
}

bool leavesDateOpen(const QString& text) { return containsAnyOf(lowercased(text), openDatePhrases()); }

QList<ParseAlternative> alternativeReadings(const QList<ChronoParseCandidate>& candidates,
                                            const DateCalendar& calendar) {
  QList<ParseAlternative> alternatives;
  for (const ChronoParseCandidate& candidate : candidates) {
    if (holdsAny(candidate.startComponents.certain, {u"year", u"month", u"day", u"weekday", u"hour", u"minute"})) {
      alternatives.append(alternativeFrom(draftDate(candidate, calendar)));
    }
  }
  for (const ChronoParseCandidate& date : candidates) {
    if (!isDateOnly(date)) continue;
    for (const ChronoParseCandidate* time : followers(date, candidates)) {
      if (const std::optional<Instant> start = timeOnDate(date, *time, calendar)) {
        alternatives.append(
            alternativeFrom(combinedReading(date, *time, *start, combinedAlternativeConfidence, calendar)));
      }
    }
  }
  return alternatives;
}

}  // namespace quorbel
