#pragma once

#include "email/StatedEvent.h"

#include <QByteArray>

#include <optional>

namespace quorbel {

// The event of a calendar part (text/calendar or an attached .ics): its first
// VEVENT that is not an exception to a recurring one. Times keep their zone;
// a cancellation (METHOD:CANCEL or STATUS:CANCELLED) is marked. Nothing when
// the text holds no readable VEVENT; this never fails.
std::optional<StatedEvent> readCalendarPart(const QByteArray& icalendarText);

}  // namespace quorbel
