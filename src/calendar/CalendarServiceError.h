#pragma once

#include "core/PlatformError.h"

#include <QString>

#include <variant>

namespace quorbel {

enum class CalendarServiceError {
  permissionDenied,
  noDefaultCalendar,
  noCalendars,
  selectedCalendarUnavailable,
  missingStartDate,
};

QString description(CalendarServiceError error);

// A calendar operation's failure: one of the service's own, or the store's
// error passed up unchanged.
using CalendarError = std::variant<CalendarServiceError, PlatformError>;

}  // namespace quorbel
