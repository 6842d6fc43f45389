/*
 * Converts between instants and the texts of the date and time fields. Display uses fixed M/d/yyyy
 * and h:mm a patterns. Reading tightens the spacing around separators, adds a missing year, and
 * then tries fixed lists of date and time patterns in order, keeping the first that parses. The
 * resulting day and clock time are treated as wall-clock values in the zone and joined into one
 * instant by DateCalendar.
 */
#include "review/DateTimeTextReading.h"

#include "core/DateCalendar.h"
#include "core/IcuRegex.h"
#include "core/TextRules.h"
#include "core/TimeZones.h"
#include "review/ReviewFormatting.h"

#include <QStringList>

namespace quorbel {

namespace {

// The order matters because firstReading keeps the first success; "M/d/yy" reads "3/14/26".
const QStringList datePatterns = {
    QStringLiteral("M/d/yyyy"),     QStringLiteral("M/d/yy"),      QStringLiteral("M-d-yyyy"),
    QStringLiteral("MMM d yyyy"),   QStringLiteral("MMMM d yyyy"), QStringLiteral("MMM d, yyyy"),
    QStringLiteral("MMMM d, yyyy"),
};
// Tried in this order; "ha" covers text with no space, such as "9am".
const QStringList timePatterns = {
    QStringLiteral("h:mm a"), QStringLiteral("h a"), QStringLiteral("ha"), QStringLiteral("H:mm"), QStringLiteral("H"),
};

// Spaces around separators disappear, so "3 / 14" reads like "3/14".
QString withTightSeparators(const QString& text) {
  // The patterns are fixed, so each is compiled once and its compile result is dereferenced
  // directly.
  static const IcuRegex aroundSlash = *IcuRegex::compile(QStringLiteral("\\s*/\\s*"));
  static const IcuRegex aroundHyphen = *IcuRegex::compile(QStringLiteral("\\s*-\\s*"));
  // Slashes are tightened first and hyphens second, so "3 / 14" becomes "3/14" and "3 - 14 - 2026"
  // becomes "3-14-2026".
  return aroundHyphen.replaceAll(aroundSlash.replaceAll(text, QStringLiteral("/")), QStringLiteral("-"));
}

// The first pattern that reads the text wins.
std::optional<Instant> firstReading(const QString& text, const QStringList& patterns, const QString& zone) {
  for (const QString& pattern : patterns) {
    if (std::optional<Instant> parsed = parseWithPattern(text, pattern, zone)) return parsed;
  }
  return std::nullopt;
}

}  // namespace

QString dateDisplayText(Instant instant, const QString& zone) {
  return formatWithPattern(instant, QStringLiteral("M/d/yyyy"), zone);
}

QString timeDisplayText(Instant instant, const QString& zone) {
  return formatWithPattern(instant, QStringLiteral("h:mm a"), zone);
}

std::optional<CalendarDay> parseTypedDate(const QString& text, const QString& zone, Instant now) {
  QString tight = withTightSeparators(trimmed(text));
  static const IcuRegex monthAndDay = *IcuRegex::compile(QStringLiteral("^\\d{1,2}/\\d{1,2}$"));
  if (monthAndDay.contains(tight)) {
    // The year comes from now in the system zone, so "3/14" typed while it is 2026 there is read
    // as "3/14/2026".
    const std::optional<WallClock> today = wallClock(now, systemTimeZoneIdentifier());
    if (!today) return std::nullopt;
    tight += QLatin1Char('/') + QString::number(today->year);
  }
  const std::optional<Instant> parsed = firstReading(tight, datePatterns, zone);
  if (!parsed) return std::nullopt;
  // The parsed instant is read back in the same zone, so the day returned is the day that was
  // typed.
  const std::optional<WallClock> clock = wallClock(*parsed, zone);
  if (!clock) return std::nullopt;
  return CalendarDay{clock->year, clock->month, clock->day};
}

std::optional<ClockTime> parseTypedTime(const QString& text, const QString& zone, Instant fallback) {
  const QString time = trimmed(text);
  // An empty time text takes the clock time of fallback instead of failing.
  const std::optional<Instant> parsed = time.isEmpty() ? fallback : firstReading(time, timePatterns, zone);
  if (!parsed) return std::nullopt;
  const std::optional<WallClock> clock = wallClock(*parsed, zone);
  if (!clock) return std::nullopt;
  return ClockTime{clock->hour, clock->minute};
}

std::optional<Instant> readTypedInstant(const QString& dateText, const QString& timeText, bool allDay,
                                        const QString& zone, Instant fallback, Instant now) {
  const std::optional<CalendarDay> day = parseTypedDate(dateText, zone, now);
  if (!day) return std::nullopt;
  // ClockTime starts at 00:00, which is the all-day midnight; the time text is not read in that
  // case.
  ClockTime time;
  if (!allDay) {
    const std::optional<ClockTime> typed = parseTypedTime(timeText, zone, fallback);
    if (!typed) return std::nullopt;
    time = *typed;
  }
  // An unknown zone falls back to the system zone here, as it does in the display code.
  return DateCalendar(knownTimeZoneOrSystem(zone))
      .instant({day->year, day->month, day->day, time.hour, time.minute, 0});
}

}  // namespace quorbel
