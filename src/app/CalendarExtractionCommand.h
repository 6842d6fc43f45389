#pragma once

#include "app/ExtractionRun.h"
#include "calendar/CalendarService.h"

#include <functional>
#include <optional>

namespace quorbel {

// What a command that works against one of the user's calendars does with each
// input's extraction: the calendar is the one given with --calendar, or none
// for the default one.
using CalendarExtractionHandler =
    std::function<InputResult(const CalendarService& service, const std::optional<QString>& calendarID,
                              const QString& input, const Extraction& extraction)>;

// Runs an extraction command that takes --calendar ID besides the extraction
// options, over the user's calendars.
int runCalendarExtractionCommand(const CommandSummary& summary, const QString& calendarOptionHelp,
                                 CalendarExtractionHandler handler, const QStringList& arguments);

}  // namespace quorbel
