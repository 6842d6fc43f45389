#pragma once

#include "core/EventStoreProviding.h"

#include <QString>

namespace quorbel {

// The iCalendar text of one event as a vdir item: a UID, DTSTAMP, and
// DTSTART/DTEND in the event's zone with that zone's VTIMEZONE (plain UTC for
// UTC events, DATE values for all-day events). The event needs a start and an end.
QString vdirEventText(const StoreEvent& event, Instant now);

}  // namespace quorbel
