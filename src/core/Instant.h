#pragma once

namespace quorbel {

// An absolute point in time: seconds since 1970-01-01T00:00:00Z. It carries no
// zone; the zone an instant is shown or saved in travels beside it.
using Instant = double;

inline constexpr int secondsPerHour = 3'600;
inline constexpr int secondsPerDay = 86'400;  // of a day without a clock change

// How long an event lasts when nothing says: an hour, or the whole day.
inline constexpr Instant defaultEventDuration = secondsPerHour;

// Where an event that states no end ends.
constexpr Instant defaultEnd(Instant start, bool allDay) {
  return start + (allDay ? secondsPerDay : defaultEventDuration);
}

}  // namespace quorbel
