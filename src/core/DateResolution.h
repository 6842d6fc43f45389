#pragma once

#include "core/ChronoParsing.h"
#include "core/DateCalendar.h"
#include "core/DraftDate.h"
#include "core/EventDraft.h"

#include <QList>

#include <optional>

// The date rules: which of the date parser's candidates, or which pair of a
// date and a nearby time, give the event's dates, and which other readings
// review offers. The candidates come in the parser's order; all calendar
// arithmetic uses the given calendar, whose zone decides where days begin.
namespace quorbel {

// 0.8 with a stated date (else 0.55), plus 0.15 with a stated time and 0.05
// with an end, at most 0.98.
double chronoConfidence(const ChronoParseCandidate& candidate);

// A date-only candidate followed within 180 characters by a time-only one,
// read as that time on that date.
std::optional<DraftDate> combineDateWithTime(const QList<ChronoParseCandidate>& candidates,
                                             const DateCalendar& calendar);

// The event's main date: a combined date and time, else the best candidate
// with a stated date. Time-only candidates never give the main date.
std::optional<DraftDate> resolveDate(const QList<ChronoParseCandidate>& candidates, const DateCalendar& calendar);

// Every candidate that states something, then every date-and-time pair.
QList<ParseAlternative> alternativeReadings(const QList<ChronoParseCandidate>& candidates,
                                            const DateCalendar& calendar);

}  // namespace quorbel
