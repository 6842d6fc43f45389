#pragma once

#include "core/ChronoParsing.h"
#include "core/DateCalendar.h"
#include "core/Instant.h"

#include <QString>

namespace quorbel {

// In a picture of a window, whether a date the parser found in the recognised
// `text` is the window's own or a message's stamp rather than an event's date:
// a day divider or a calendar's button ("TODAY", "Calendar Today April 2026"),
// a day cell of a calendar's strip ("Mon 13"), or a time alone on its line
// that states no end, read with a day of a list's row above it ("Team dinner
// Thursday" over "9:41 AM") or with no day after the reference day ("Today
// 9:02 AM", "Mon, Mar 9 at 11:58 AM").
bool isWindowStamp(const ChronoParseCandidate& candidate, const QString& text, Instant referenceDate,
                   const DateCalendar& calendar);

}  // namespace quorbel
