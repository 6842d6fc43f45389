/*
 * Maps each service error to the sentence shown to the user. The switch names every enumerator, so
 * the empty string after it is returned only for a value outside the enumeration.
 */
#include "calendar/CalendarServiceError.h"

namespace quorbel {

QString description(CalendarServiceError error) {
  switch (error) {
    case CalendarServiceError::permissionDenied:
      return QStringLiteral("Calendar permission was denied.");
    case CalendarServiceError::noDefaultCalendar:
      return QStringLiteral("No default calendar is available.");
    case CalendarServiceError::noCalendars:
      return QStringLiteral("No writable calendars are available.");
    case CalendarServiceError::selectedCalendarUnavailable:
      return QStringLiteral("The selected calendar is not available.");
    case CalendarServiceError::missingStartDate:
      return QStringLiteral("A start date is required before creating an event.");
  }
  return {};
}

}  // namespace quorbel
