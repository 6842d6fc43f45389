/*
 * Asks the zone's DateCalendar for the reference instant's day once, at creation, and later turns
 * a day and clock time back into an instant through that same calendar.
 */
#include "analysis/LocalCalendar.h"

namespace quorbel {

LocalCalendar::LocalCalendar(DateCalendar calendar, Instant reference, CalendarDay referenceDay)
    : calendar_(std::move(calendar)), reference_(reference), referenceDay_(referenceDay) {}

std::optional<LocalCalendar> LocalCalendar::create(Instant reference, const QString& timeZoneIdentifier) {
  DateCalendar calendar(timeZoneIdentifier);
  const std::optional<CalendarDay> today = calendar.day(reference);
  // A reference the calendar cannot place yields no LocalCalendar at all, so every instance holds
  // a real reference day.
  if (!today) return std::nullopt;
  return LocalCalendar(std::move(calendar), reference, *today);
}

std::optional<Instant> LocalCalendar::instant(const CalendarDay& day, const ClockTime& time) const {
  if (!isValidDay(day)) return std::nullopt;
  return calendar_.instant({.year = day.year,
                            .month = day.month,
                            .day = day.day,
                            .hour = time.hour,
                            .minute = time.minute,
                            .second = time.second});
}

}  // namespace quorbel
