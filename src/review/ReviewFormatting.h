#pragma once

#include "core/Instant.h"

#include <QString>

#include <optional>

namespace quorbel {

// Dates and times as the review window shows and reads them: ICU formatters in
// the user's locale (ICU's default) and the given zone, Gregorian calendar.

enum class DateStyle { none, medium };
enum class TimeStyle { none, shortTime };

QString formatWithPattern(Instant instant, const QString& pattern, const QString& zone);
QString formatWithStyle(Instant instant, DateStyle date, TimeStyle time, const QString& zone);

// Lenient parsing of the whole text with one pattern; nothing when it fails.
std::optional<Instant> parseWithPattern(const QString& text, const QString& pattern, const QString& zone);

// The day, hour and minute of the instant on the zone's wall clock.
struct WallClock {
  int year = 0;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;

  bool operator==(const WallClock&) const = default;
};
std::optional<WallClock> wallClock(Instant instant, const QString& zone);

// The zone's offset from UTC at the instant, in seconds east.
int zoneOffsetSeconds(const QString& zone, Instant at);

// The zone's localised name in force at the instant (standard or daylight),
// or nothing when ICU has none.
std::optional<QString> localizedZoneName(const QString& zone, Instant at);

}  // namespace quorbel
