#pragma once

#include "calendar/ExpansionBudget.h"
#include "core/EventStoreProviding.h"

#include <libecal/libecal.h>

namespace quorbel {

// The events of one calendar that overlap [start, end), as the client's
// backend answers from its cache, recurring events expanded into their
// occurrences there (an occurrence moved elsewhere by an instance of its own
// is left to that instance). Dates and floating times count in `localZoneName`.
// Each event's rules draw on the budget; one that exceeds it is cut short.
// Nothing when the backend cannot answer.
QList<StoreEvent> edsOccurrences(ECalClient* client, const StoreCalendar& calendar, Instant start, Instant end,
                                 const QString& localZoneName, ExpansionBudget& budget);

}  // namespace quorbel
