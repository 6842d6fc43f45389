#include "analysis/LocalCalendar.h"

#include "core/TimeZones.h"

#include <QDate>

namespace quorbel {

namespace {

QDate dateOf(const CalendarDay& day) { return QDate(day.year, day.month, day.day); }

}  // namespace

bool isValidDay(const CalendarDay& day) { return QDate::isValid(day.year, day.month, day.day); }

int weekday(const CalendarDay& day) { return dateOf(day).dayOfWeek(); }

CalendarDay addingDays(const CalendarDay& day, int days) {
  const QDate date = dateOf(day).addDays(days);
  return {date.year(), date.month(), date.day()};
}

LocalCalendar::LocalCalendar(DateCalendar calendar, Instant reference, CalendarDay referenceDay)
    : calendar_(std::move(calendar)), reference_(reference), referenceDay_(referenceDay) {}

std::optional<LocalCalendar> LocalCalendar::create(Instant reference) {
  DateCalendar calendar(currentTimeZoneIdentifier());
  const std::optional<CalendarDay> today = calendar.day(reference);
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
