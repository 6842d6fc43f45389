#pragma once

namespace quorbel {

// A calendar's colour as sRGB components, normally from 0 to 1.
struct CalendarSwatch {
  double red = 0;
  double green = 0;
  double blue = 0;
  double alpha = 1;

  bool operator==(const CalendarSwatch&) const = default;
};

}  // namespace quorbel
