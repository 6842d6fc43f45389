/*
 * Rereads the date parser's candidates using what the text says about its zone and its date order.
 * namedTimeZone finds a zone from a table of patterns compiled once, or from a written IANA
 * identifier, and writesDayFirst judges from a zone whether numeric dates start with the day.
 * readDayFirst swaps month and day in ambiguous numeric dates, and readInNamedZone applies a
 * stated offset's own zone; both rebuild instants through rereadWallClock with the given
 * DateCalendar. Candidates are taken by value and returned changed.
 */
#include "core/CandidateRereading.h"

#include "core/IcuRegex.h"
#include "core/TimeZones.h"

#include <array>
#include <vector>

namespace quorbel {

namespace {

// A table row: an ICU pattern, possibly holding placeholders that withSharedParts fills in, and
// the IANA identifier it stands for.
struct ZoneName {
  const char* pattern;  // ICU syntax; abbreviations are matched in capitals only ("ist" is German)
  const char* zone;
};

// Two-letter names count only after a time ("3pm ET", "noon CT") or where the
// text says its times are in them ("all times MT"), and a region alone only
// after a clock time ("7 p.m. Central"): "CT" is also a state, "Central Park" a place.
// Windows lists zones by their cities: "(UTC+01:00) Amsterdam, Berlin, Bern, Rome".
constexpr std::array zoneNames{
    ZoneName{R"((?i)\b(eastern (standard |daylight )?time|us/eastern)\b)", "America/New_York"},
    ZoneName{R"(\b(EST|EDT)\b|{codeAfterTime}ET\b|{regionAfterClock}eastern{regionAlone})", "America/New_York"},
    ZoneName{R"((?i)\b(central (standard |daylight )?time|us/central)\b(?! \(?europe))", "America/Chicago"},
    ZoneName{R"(\b(CST|CDT)\b|{codeAfterTime}CT\b|{regionAfterClock}central{regionAlone})", "America/Chicago"},
    ZoneName{R"((?i)\b(mountain (standard |daylight )?time|us/mountain)\b)", "America/Denver"},
    ZoneName{R"(\b(MST|MDT)\b|{codeAfterTime}MT\b|{regionAfterClock}mountain{regionAlone})", "America/Denver"},
    ZoneName{R"((?i)\b(pacific (standard |daylight )?time|us/pacific)\b)", "America/Los_Angeles"},
    ZoneName{R"(\b(PST|PDT)\b|{codeAfterTime}PT\b|{regionAfterClock}pacific{regionAlone})", "America/Los_Angeles"},
    ZoneName{R"((?i)\b(alaska (standard |daylight )?time)\b|(?-i:\b(AKST|AKDT)\b))", "America/Anchorage"},
    ZoneName{R"((?i)\b(hawaii(an)?( standard)? time)\b|(?-i:\bHST\b))", "Pacific/Honolulu"},
    ZoneName{
        R"((?i)dublin, edinburgh, lisbon, london|\b(uk|london|british summer) time\b|(?-i:\b(GMT|BST)\b)(?!\s*[+-]\s*\d))",
        "Europe/London"},
    ZoneName{R"((?i)brussels, copenhagen, madrid, paris|\bparis time\b)", "Europe/Paris"},
    ZoneName{
        R"((?i)amsterdam, berlin, bern, rome|central european (standard |summer )?time|\b(berlin|german) time\b|(?-i:\b(CET|CEST|MEZ|MESZ)\b))",
        "Europe/Berlin"},
    ZoneName{R"((?i)\b(eastern european (standard |summer )?time)\b|(?-i:\b(EET|EEST)\b))", "Europe/Athens"},
    ZoneName{R"((?i)osaka, sapporo, tokyo|\b(japan standard|tokyo) time\b|(?-i:\bJST\b))", "Asia/Tokyo"},
    ZoneName{R"((?i)chennai, kolkata, mumbai, new delhi|\bindia(n)? standard time\b|(?-i:\bIST\b))", "Asia/Kolkata"},
    ZoneName{R"((?i)\bsingapore (standard )?time\b|(?-i:\bSGT\b))", "Asia/Singapore"},
    ZoneName{R"((?i)\bhong kong time\b|(?-i:\bHKT\b))", "Asia/Hong_Kong"},
    ZoneName{
        R"((?i)canberra, melbourne, sydney|\b(australian eastern (standard |daylight )?|sydney )time\b|(?-i:\b(AEST|AEDT)\b))",
        "Australia/Sydney"},
    ZoneName{R"((?i)auckland, wellington|\bnew zealand (standard |daylight )?time\b|(?-i:\b(NZST|NZDT)\b))",
             "Pacific/Auckland"},
    ZoneName{R"((?i)coordinated universal time|(?-i:\bUTC\b)(?!\s*[+-]\s*\d))", "UTC"},
};

// The parts the names of the American zones share.
QString withSharedParts(const char* pattern) {
  // {codeAfterTime} demands a digit, am/pm, noon or "times are in" just before the code.
  // {regionAfterClock} demands a clock time or noon and opens a case-insensitive group that
  // {regionAlone} closes before refusing a following capitalised word, so those two come in pairs:
  // "7 p.m. Central" matches, "Central Park" does not.
  return QString::fromUtf8(pattern)
      .replace(QStringLiteral("{codeAfterTime}"),
               QStringLiteral(R"((?:\d|[aApP]\.?[mM]\.?|\b[Nn]oon|\b[Tt]imes?(?: are| shown| listed)?(?: in)?)\s*\(?)"))
      .replace(QStringLiteral("{regionAfterClock}"),
               QStringLiteral(R"((?:\d:[0-5]\d|\d\s*[aApP]\.?[mM]\.?|\b[Nn]oon)\s*\(?(?i:)"))
      .replace(QStringLiteral("{regionAlone}"), QStringLiteral(R"()\b(?!\s+\p{Lu}))"));
}

const std::vector<IcuRegex>& zonePatterns() {
  // Compiled once, in table order, so entry i matches zoneNames[i]; each pattern must compile, as
  // the result is dereferenced.
  static const std::vector<IcuRegex> patterns = [] {
    std::vector<IcuRegex> compiled;
    for (const ZoneName& name : zoneNames) compiled.push_back(*IcuRegex::compile(withSharedParts(name.pattern)));
    return compiled;
  }();
  return patterns;
}

constexpr Instant quarterYear = 91 * 86400;

// Whether the offset is the zone's standard or daylight-saving one around the instant.
bool isOffsetOfZone(int offsetMinutes, Instant at, const DateCalendar& calendar) {
  // Probes three and six months away too, so both halves of the year are seen: for "10am EST" in
  // July, New York gives -240 minutes in July, April and October but -300 in January, so -300
  // counts.
  for (const Instant probe : {at, at - quarterYear, at + quarterYear, at - 2 * quarterYear}) {
    if (calendar.secondsFromUtc(probe) == offsetMinutes * 60) return true;
  }
  return false;
}

// The snapshot's date, and its time of day when the text stated one, in the calendar's zone.
std::optional<Instant> wallClockIn(const ChronoComponentSnapshot& snapshot, const DateCalendar& calendar) {
  const auto& values = snapshot.values;
  for (const char* name : {"year", "month", "day"}) {
    if (!values.contains(QString::fromLatin1(name))) return std::nullopt;
  }
  // Without a stated hour, the day's midnight in the calendar's zone is used; a stated hour that
  // lacks a minute or second takes 0 for them.
  const bool timeStated = snapshot.certain.contains(QStringLiteral("hour"));
  return calendar.instant({.year = values.value(QStringLiteral("year")),
                           .month = values.value(QStringLiteral("month")),
                           .day = values.value(QStringLiteral("day")),
                           .hour = timeStated ? values.value(QStringLiteral("hour")) : 0,
                           .minute = timeStated ? values.value(QStringLiteral("minute"), 0) : 0,
                           .second = timeStated ? values.value(QStringLiteral("second"), 0) : 0});
}

// An end keeps its old instant when its components lack a date or cannot be held; the end is
// reread only when both an end instant and end components exist.
void rereadWallClock(ChronoParseCandidate& candidate, const DateCalendar& calendar) {
  if (const std::optional<Instant> start = wallClockIn(candidate.startComponents, calendar)) {
    candidate.startDate = *start;
  }
  if (candidate.endDate && candidate.endComponents) {
    if (const std::optional<Instant> end = wallClockIn(*candidate.endComponents, calendar)) candidate.endDate = *end;
  }
}

// Zones whose people write the month first; elsewhere in the Americas and in
// Asia the order varies, and the parser's month-first reading stays.
bool isMonthFirstZone(const QString& zone) {
  static const QStringList monthFirstAmericas{"America/Sao_Paulo", "America/Argentina/", "America/Mexico_City",
                                              "America/Bogota",    "America/Lima",       "America/Santiago"};
  for (const QString& dayFirst : monthFirstAmericas) {
    if (zone.startsWith(dayFirst)) return false;
  }
  return zone.startsWith(u"America/") || zone.startsWith(u"US/") || zone.startsWith(u"Pacific/Honolulu");
}

// Swaps month and day in a snapshot that read "a/b" as month a, day b.
void swapToDayFirst(ChronoComponentSnapshot& snapshot, qint64 first, qint64 second) {
  auto& values = snapshot.values;
  // Swaps only while the snapshot still holds the month-first reading of these numbers: for
  // "04/03/2026", month 4 day 3 becomes month 3 day 4.
  if (values.value(QStringLiteral("month")) != first || values.value(QStringLiteral("day")) != second) return;
  values[QStringLiteral("month")] = second;
  values[QStringLiteral("day")] = first;
}

}  // namespace

std::optional<QString> namedTimeZone(const QString& text) {
  // Calendar invitations write the zone's own identifier: "Time zone: America/Chicago".
  static const IcuRegex identifier = *IcuRegex::compile(QStringLiteral(
      R"((?<![\w/.])(?:America|Europe|Asia|Africa|Australia|Pacific|Atlantic|Indian)/[A-Za-z_]+(?:/[A-Za-z_]+)?\b(?![/.]\w))"));
  std::optional<QString> earliest;
  // Lies beyond any match position, so the first match always replaces it; because the test is
  // strict less-than, names starting at the same place leave the earlier table row.
  qsizetype earliestStart = text.size() + 1;
  for (std::size_t i = 0; i < zonePatterns().size(); ++i) {
    const std::optional<RegexMatch> match = zonePatterns()[i].firstMatch(text);
    if (match && match->start < earliestStart) {
      earliestStart = match->start;
      earliest = QString::fromLatin1(zoneNames[i].zone);
    }
  }
  // A written identifier wins only when it starts before the earliest name: with "3pm ET,
  // America/Chicago" the loop stops at once and New York is returned. Unknown identifiers are
  // passed over.
  for (const RegexMatch& match : identifier.matchesInRunsWith(text, u'/', u"AEIP")) {
    if (match.start >= earliestStart) break;
    const QString zone = text.mid(match.start, match.length);
    if (isKnownTimeZone(zone)) return zone;
  }
  return earliest;
}

bool writesDayFirst(const QString& timeZoneIdentifier) {
  // Empty and "UTC" give false, as does any month-first zone: "Europe/London" and "America/Lima"
  // give true, "America/Denver" false.
  return !timeZoneIdentifier.isEmpty() && timeZoneIdentifier != u"UTC" && !isMonthFirstZone(timeZoneIdentifier);
}

QList<ChronoParseCandidate> readDayFirst(QList<ChronoParseCandidate> candidates, const DateCalendar& calendar) {
  // Two one- or two-digit numbers and a year, split by slashes or dots; only a candidate's first
  // such date is used.
  static const IcuRegex numericDate = *IcuRegex::compile(QStringLiteral(R"((?<!\d)(\d{1,2})[/.](\d{1,2})[/.]\d{2,4})"));
  for (ChronoParseCandidate& candidate : candidates) {
    const std::optional<RegexMatch> match = numericDate.firstMatch(candidate.matchedText);
    if (!match) continue;
    const qint64 first = match->groups[1].toLongLong();
    const qint64 second = match->groups[2].toLongLong();
    // A number above 12 can only be a day, so the reading is already settled; equal numbers read
    // the same either way.
    if (first > 12 || second > 12 || first == second) continue;
    swapToDayFirst(candidate.startComponents, first, second);
    if (candidate.endComponents) swapToDayFirst(*candidate.endComponents, first, second);
    rereadWallClock(candidate, calendar);
  }
  return candidates;
}

QList<ChronoParseCandidate> readInNamedZone(QList<ChronoParseCandidate> candidates, const DateCalendar& calendar) {
  for (ChronoParseCandidate& candidate : candidates) {
    // Only offsets that the zone itself uses around the start lead to a reread; "10am JST" against
    // a London calendar keeps the offset the parser applied.
    if (candidate.timezoneOffsetMinutes &&
        isOffsetOfZone(*candidate.timezoneOffsetMinutes, candidate.startDate, calendar)) {
      rereadWallClock(candidate, calendar);
    }
  }
  return candidates;
}

}  // namespace quorbel
