#pragma once

#include "core/EventStoreProviding.h"

#include <QByteArray>
#include <QList>

namespace quorbel {

// The events of one iCalendar text that overlap the window [start, end),
// recurring events expanded into their occurrences there. Times without a
// zone, and dates, count in the system's current zone. Text that cannot be
// read gives no events; this never fails.
QList<StoreEvent> overlappingEvents(const QByteArray& icalendarText, const StoreCalendar& calendar, Instant windowStart,
                                    Instant windowEnd);

}  // namespace quorbel
