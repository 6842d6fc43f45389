/*
 * Turns one raw script result into a candidate. resolveComponentDate chooses each end's instant:
 * the script's ISO text when the text stated a zone, otherwise the date components resolved in
 * zoneCalendar. It falls back to the ISO text when the components are incomplete or the calendar
 * cannot place them. statedOffset reads a certain offset that fits an int, and
 * candidateFromRawResult applies both, requiring the start.
 */
#include "analysis/ChronoCandidateConversion.h"

#include "core/InternetDateTime.h"

#include <limits>

namespace quorbel {

namespace {

const QString yearName = QStringLiteral("year");
const QString monthName = QStringLiteral("month");
const QString dayName = QStringLiteral("day");
const QString hourName = QStringLiteral("hour");
const QString minuteName = QStringLiteral("minute");
const QString secondName = QStringLiteral("second");
const QString millisecondName = QStringLiteral("millisecond");
const QString timezoneOffsetName = QStringLiteral("timezoneOffset");

// The script's absolute instant counts only where the text named a zone; else
// the components are read in the zone, at midnight unless the hour was stated.
std::optional<Instant> resolveComponentDate(const QString& iso, const ChronoComponentSnapshot& snapshot,
                                            const DateCalendar& zoneCalendar) {
  if (snapshot.certain.contains(timezoneOffsetName)) {
    // An ISO text that does not parse falls through to the components.
    if (const std::optional<Instant> stated = parseInternetDateTime(iso)) return stated;
  }
  const QMap<QString, qint64>& values = snapshot.values;
  // Without all three date parts, the ISO text is the only source.
  if (!values.contains(yearName) || !values.contains(monthName) || !values.contains(dayName)) {
    return parseInternetDateTime(iso);
  }
  CalendarComponents components{.year = values[yearName], .month = values[monthName], .day = values[dayName]};
  if (snapshot.certain.contains(hourName)) {
    // Once the hour is certain, the other time parts are taken whether certain or not, and are
    // zero when absent: hour 9 with minute 30 gives 9:30:00.000.
    components.hour = values.value(hourName, 0);
    components.minute = values.value(minuteName, 0);
    components.second = values.value(secondName, 0);
    components.millisecond = values.value(millisecondName, 0);
  }
  if (const std::optional<Instant> instant = zoneCalendar.instant(components)) return instant;
  return parseInternetDateTime(iso);
}

std::optional<int> statedOffset(const ChronoComponentSnapshot& snapshot) {
  if (!snapshot.certain.contains(timezoneOffsetName) || !snapshot.values.contains(timezoneOffsetName)) {
    return std::nullopt;
  }
  const qint64 minutes = snapshot.values[timezoneOffsetName];
  // Minutes beyond the int range give no offset rather than a truncated one.
  if (minutes < std::numeric_limits<int>::min() || minutes > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(minutes);
}

}  // namespace

std::optional<ChronoParseCandidate> candidateFromRawResult(const ChronoRawResult& result,
                                                           const DateCalendar& zoneCalendar) {
  ChronoParseCandidate candidate;
  candidate.startComponents = result.start.components;
  const std::optional<Instant> start = resolveComponentDate(result.start.iso, candidate.startComponents, zoneCalendar);
  if (!start) return std::nullopt;
  candidate.startDate = *start;
  if (result.end) {
    candidate.endComponents = result.end->components;
    // An end may keep its components while its date stays empty.
    candidate.endDate = resolveComponentDate(result.end->iso, *candidate.endComponents, zoneCalendar);
  }
  candidate.timezoneOffsetMinutes = statedOffset(candidate.startComponents);
  // The start's stated offset wins; the end's is used only when the start stated none.
  if (!candidate.timezoneOffsetMinutes && candidate.endComponents) {
    candidate.timezoneOffsetMinutes = statedOffset(*candidate.endComponents);
  }
  candidate.matchedText = result.text;
  candidate.index = result.index;
  candidate.length = result.text.size();
  return candidate;
}

}  // namespace quorbel
