#pragma once

#include "core/Instant.h"

#include <QString>

#include <optional>

namespace quorbel {

// ISO 8601 internet date-time in UTC, whole seconds: 2025-03-03T14:30:05Z.
QString formatInternetDateTime(Instant instant);

// Reads an internet date-time with or without fractional seconds, such as
// 2025-03-03T14:30:05.000Z or 2025-03-03T16:30:05+02:00. The text must carry
// its own zone designator; nothing else is accepted.
std::optional<Instant> parseInternetDateTime(const QString& text);

}  // namespace quorbel
