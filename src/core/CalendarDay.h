#pragma once

namespace quorbel {

// A day of the Gregorian calendar.
struct CalendarDay {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;

  bool operator==(const CalendarDay&) const = default;
};

}  // namespace quorbel
