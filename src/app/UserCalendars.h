#pragma once

#include "calendar/CalendarService.h"

namespace quorbel {

// The user's calendars as the application reaches them: those of Evolution
// Data Server where the session bus has it (its default is the default), and
// the local vdir store at its default root, with the .ics fallback opened
// through xdg-open. The desktop's store starts connecting at once.
CalendarService userCalendarService();

}  // namespace quorbel
