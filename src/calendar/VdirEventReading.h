#pragma once

#include "calendar/ExpansionBudget.h"
#include "core/EventStoreProviding.h"

#include <QByteArray>
#include <QList>

#include <optional>

namespace quorbel {

// The events of one iCalendar text that overlap the window [start, end),
// recurring events expanded into their occurrences there. Times without a
// zone, and dates, count in the given zone (UTC when unknown). Text that
// cannot be read gives no events. Rules are walked from the window on, drawing on the
// budget; nothing when the file would need more than it has left.
std::optional<QList<StoreEvent>> overlappingEvents(const QByteArray& icalendarText, const StoreCalendar& calendar,
                                                   Instant windowStart, Instant windowEnd,
                                                   const QString& timeZoneIdentifier, ExpansionBudget& budget);

// Whether an event of the text repeats or moves one occurrence of a series.
// The daylight-saving rules of a VTIMEZONE are no repetition: nearly every
// zoned event carries them.
bool hasRecurringEvents(const QByteArray& icalendarText);

}  // namespace quorbel
