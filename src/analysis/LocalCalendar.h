#pragma once

#include "core/CalendarDay.h"
#include "core/Instant.h"

#include <memory>
#include <optional>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class GregorianCalendar;
U_NAMESPACE_END

namespace quorbel {

struct ClockTime {
  int hour = 0;
  int minute = 0;
  int second = 0;

  bool operator==(const ClockTime&) const = default;
};

// Gregorian days and wall-clock times in the process's current time zone,
// around a reference instant.
class LocalCalendar {
 public:
  // Nothing when the calendar cannot be created.
  static std::optional<LocalCalendar> create(Instant reference);

  LocalCalendar(LocalCalendar&&) noexcept;
  ~LocalCalendar();

  Instant reference() const { return reference_; }
  CalendarDay referenceDay() const;
  bool isValid(const CalendarDay& day) const;
  // 1 for Sunday to 7 for Saturday.
  int weekday(const CalendarDay& day) const;
  CalendarDay addingDays(const CalendarDay& day, int days) const;
  // Times the zone skips move forward by the gap; nothing for an invalid day.
  std::optional<Instant> instant(const CalendarDay& day, const ClockTime& time) const;

 private:
  LocalCalendar(std::unique_ptr<icu::GregorianCalendar> calendar, Instant reference);
  void setDay(const CalendarDay& day, const ClockTime& time) const;
  CalendarDay currentDay() const;

  std::unique_ptr<icu::GregorianCalendar> calendar_;
  Instant reference_ = 0;
};

}  // namespace quorbel
