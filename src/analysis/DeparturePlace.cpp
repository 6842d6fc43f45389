/*
 * Finds where a journey starts by trying four readings of the lines in a fixed order and taking
 * the first that gives a place: a departure label, the text left of an arrow, the first timetable
 * stop, then the first airport with a code in a text that speaks of flights. The first two share
 * placeBetweenDaysAndTimes, which cuts a line at the words that dayOrTimeWords matches and keeps
 * the first piece that looks like a place name of acceptable length. Each result goes through
 * departure, which records the reading that found it as a heuristic source.
 */
#include "analysis/DeparturePlace.h"

#include "analysis/DayOrTimeWords.h"
#include "analysis/LocationValueLength.h"
#include "core/CandidateRereading.h"
#include "core/IcuRegex.h"
#include "core/TextRules.h"
#include "core/TimetableStops.h"
#include "core/UnicodeProperties.h"

#include <algorithm>

namespace quorbel {

namespace {

LocationExtraction departure(const QString& place, const QString& label) {
  return {place, FieldSource::heuristic(label, place)};
}

// Capitalised words with the small words names hold: "Moynihan Train Hall at
// Penn Station", "Newark, NJ, US (EWR)"; not "Standup moves".
bool isPlaceName(const QString& piece) {
  // At least one word must start upper-case, and every word must start upper-case, start with a
  // digit, or be one of these small words; "Standup moves" fails on "moves", and an empty piece
  // has no words, so it is no place.
  static const QStringList smallWords{"at", "of", "the", "de", "du", "la", "on", "and", "am", "sur"};
  const QList<QStringList> words = letterAndNumberRuns(piece);
  const bool capitalised =
      std::ranges::any_of(words, [](const QStringList& word) { return isUppercaseCharacter(word.first()); });
  return capitalised && std::ranges::all_of(words, [](const QStringList& word) {
           return isUppercaseCharacter(word.first()) || isNumber(word.first().toUcs4().value(0)) ||
                  smallWords.contains(word.join(QString()));
         });
}

// The first piece of the text between its days and times that names a
// place: "New York, NY - Penn Station  Wed, Apr 1, 2026  6:00 AM" gives
// "New York, NY - Penn Station".
std::optional<QString> placeBetweenDaysAndTimes(const QString& text) {
  qsizetype from = 0;
  QList<RegexMatch> cuts = dayOrTimeWords().matches(text);
  // The end of the text is added as a last cut, so the piece after the final day or time word is
  // tried as well.
  cuts.append({text.size(), 0, {}, {}});
  for (const RegexMatch& cut : cuts) {
    // Blanks, commas, dashes, middle dots and bars around a piece are dropped, and from then moves
    // past the matched day or time words.
    const QString piece = trimmedOf(text.mid(from, cut.start - from), u" \t,-\u2013\u00b7|");
    from = cut.start + cut.length;
    if (isPlaceName(piece) && hasLocationValueLength(piece)) return piece;
  }
  return std::nullopt;
}

std::optional<LocationExtraction> labelledDeparture(const QStringList& lines) {
  // Anchored at the line start, so the match length is where the value begins: "Departure: Penn
  // Station" leaves "Penn Station".
  static const IcuRegex label = *IcuRegex::compile(QStringLiteral(R"((?i)^depart(?:s|ure|ing)?\b\s*:?\s*)"));
  static const IcuRegex arrival = *IcuRegex::compile(QStringLiteral(R"((?i)\barriv)"));
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const std::optional<RegexMatch> match = label.firstMatch(lines[i]);
    if (!match) continue;
    // "Departs 11:15 AM · Arrives 3:22 PM": the arrival is another place.
    QString value = lines[i].mid(match->length);
    if (const std::optional<RegexMatch> arrives = arrival.firstMatch(value)) value.truncate(arrives->start);
    // A label with nothing after it takes its value from the next line, as in "Depart:" over "7:05
    // AM  Newark, NJ, US (EWR)"; when no place comes out, later labelled lines are still tried.
    if (trimmed(value).isEmpty() && i + 1 < lines.size()) value = lines[i + 1];
    if (const std::optional<QString> place = placeBetweenDaysAndTimes(value)) {
      return departure(*place, QStringLiteral("departure"));
    }
  }
  return std::nullopt;
}

std::optional<LocationExtraction> leftOfAnArrow(const QStringList& lines) {
  for (const QString& line : lines) {
    // Only the first arrow of a line counts, and a line whose left part gives no place passes to
    // the next.
    const qsizetype arrow = line.indexOf(u'\u2192');
    if (arrow < 0) continue;
    if (const std::optional<QString> place = placeBetweenDaysAndTimes(line.left(arrow))) {
      return departure(*place, QStringLiteral("departure"));
    }
  }
  return std::nullopt;
}

std::optional<LocationExtraction> firstStopOfATimetable(const QStringList& lines) {
  // The loop stops one line early, so a line after i always exists for nextTimetableStop to be
  // asked about.
  for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
    if (!nextTimetableStop(lines, i)) continue;
    const QString place = *timetableStop(lines[i]);
    // A stop that is itself day or time wording is skipped, and the search goes on down the lines.
    if (hasLocationValueLength(place) && !dayOrTimeWords().contains(place)) {
      return departure(place, QStringLiteral("first stop"));
    }
  }
  return std::nullopt;
}

std::optional<LocationExtraction> firstAirportOfAFlight(const QStringList& lines) {
  static const IcuRegex flightWords = *IcuRegex::compile(QStringLiteral(R"((?i)\b(flight|boarding|terminal)\b)"));
  // Up to four capitalised words and then three capitals in brackets; group 2 is the code.
  static const IcuRegex airport =
      *IcuRegex::compile(QStringLiteral(R"((\p{Lu}[\p{L}.'’]*(?:\s+\p{Lu}[\p{L}.'’]*){0,3})\s*\(([A-Z]{3})\))"));
  // Airports are looked for only when some line mentions a flight, boarding or terminal.
  if (!std::ranges::any_of(lines, [](const QString& line) { return flightWords.contains(line); })) {
    return std::nullopt;
  }
  for (const QString& line : lines) {
    for (const RegexMatch& match : airport.matches(line)) {
      // "(EDT)" is a zone, not an airport.
      if (namedTimeZone(match.groups.value(2))) continue;
      // The whole match, name and code, is the place: the first match outside time zones, in line
      // order, wins.
      return departure(match.text, QStringLiteral("airport"));
    }
  }
  return std::nullopt;
}

}  // namespace

// An explicit departure label beats an arrow, which beats a timetable, which beats a flight's
// airport.
std::optional<LocationExtraction> departurePlace(const QStringList& lines) {
  if (auto place = labelledDeparture(lines)) return place;
  if (auto place = leftOfAnArrow(lines)) return place;
  if (auto place = firstStopOfATimetable(lines)) return place;
  return firstAirportOfAFlight(lines);
}

}  // namespace quorbel
