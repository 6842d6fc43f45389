#pragma once

namespace quorbel {

// A day of the Gregorian calendar.
struct CalendarDay {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;

  bool operator==(const CalendarDay&) const = default;
};

// Days of the proleptic Gregorian calendar, without a zone.
bool isValidDay(const CalendarDay& day);
// 1 for Monday to 7 for Sunday.
int weekday(const CalendarDay& day);
CalendarDay addingDays(const CalendarDay& day, int days);

}  // namespace quorbel
