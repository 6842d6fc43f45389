#pragma once

#include "core/Instant.h"

#include <QString>

namespace quorbel {

// An event already in the store that overlaps the draft under review.
struct CalendarConflict {
  QString id;
  QString title;
  Instant start = 0;
  Instant end = 0;
  bool isAllDay = false;
  QString calendarTitle;

  bool operator==(const CalendarConflict&) const = default;
};

}  // namespace quorbel
