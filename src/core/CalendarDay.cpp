/*
 * Answers calendar questions about a CalendarDay by converting it to a QDate and back, so Qt's
 * Gregorian rules decide validity, weekdays and day arithmetic.
 */
#include "core/CalendarDay.h"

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

}  // namespace quorbel
