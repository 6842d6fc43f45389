#pragma once

#include "core/CalendarDay.h"
#include "core/DateCalendar.h"
#include "core/Instant.h"

#include <optional>

namespace quorbel {

struct ClockTime {
  int hour = 0;
  int minute = 0;
  int second = 0;

  bool operator==(const ClockTime&) const = default;
};

// Wall-clock times in one time zone, around a reference instant.
class LocalCalendar {
 public:
  // Nothing when the zone's calendar cannot place the reference.
  static std::optional<LocalCalendar> create(Instant reference, const QString& timeZoneIdentifier);

  Instant reference() const { return reference_; }
  const CalendarDay& referenceDay() const { return referenceDay_; }
  // Times the zone skips move forward by the gap; nothing for an invalid day.
  std::optional<Instant> instant(const CalendarDay& day, const ClockTime& time) const;

 private:
  LocalCalendar(DateCalendar calendar, Instant reference, CalendarDay referenceDay);

  DateCalendar calendar_;
  Instant reference_ = 0;
  CalendarDay referenceDay_;
};

}  // namespace quorbel
