#pragma once

#include "core/Instant.h"

#include <QString>

#include <optional>

namespace quorbel {

// ISO 8601 internet date-time in UTC, whole seconds: 2025-03-03T14:30:05Z.
QString formatInternetDateTime(Instant instant);

// The instant's wall time in the zone with the zone's offset there, such as
// 2025-03-04T10:00:00-08:00; milliseconds appear only when there are some.
// An unknown zone gives UTC.
QString formatLocalDateTime(Instant instant, const QString& timeZoneIdentifier);

// Reads an internet date-time with or without fractional seconds, such as
// 2025-03-03T14:30:05.000Z or 2025-03-03T16:30:05+02:00. The text must carry
// its own zone designator; nothing else is accepted.
std::optional<Instant> parseInternetDateTime(const QString& text);

}  // namespace quorbel
