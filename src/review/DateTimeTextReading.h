#pragma once

#include "core/CalendarDay.h"
#include "core/Instant.h"

#include <QString>

#include <optional>

namespace quorbel {

// The typed date and time of the review window's date rows: what the texts
// show for an instant, and the instant the texts name. Every function works in
// the given zone's wall-clock time and the user's locale.

struct ClockTime {
  int hour = 0;
  int minute = 0;

  bool operator==(const ClockTime&) const = default;
};

// "3/14/2026" and "9:00 AM".
QString dateDisplayText(Instant instant, const QString& zone);
QString timeDisplayText(Instant instant, const QString& zone);

// Reads "3/14/2026", "3 / 14 / 26", "3-14-2026", "Mar 14 2026", "March 14, 2026"
// and a month and day alone ("3/14", in the year of `now`).
std::optional<CalendarDay> parseTypedDate(const QString& text, const QString& zone, Instant now);

// Reads "9:00 AM", "9 AM", "9am", "21:00", "21"; an empty text is the time of `fallback`.
std::optional<ClockTime> parseTypedTime(const QString& text, const QString& zone, Instant fallback);

// The instant the two texts name: midnight of the typed day for an all-day
// value, the typed day at the typed time otherwise. Nothing when a text does
// not parse; an empty date text is not read here (it clears the value).
std::optional<Instant> readTypedInstant(const QString& dateText, const QString& timeText, bool allDay,
                                        const QString& zone, Instant fallback, Instant now);

}  // namespace quorbel
