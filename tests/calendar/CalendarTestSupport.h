#pragma once

#include "core/Instant.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace quorbel::testing {

// 2026-03-10 14:00 in Europe/Berlin, the zone every calendar test runs in.
inline constexpr Instant march10At1400Berlin = 1773147600;
inline constexpr Instant march10MidnightBerlin = 1773097200;
inline constexpr Instant march12MidnightBerlin = 1773270000;

inline const QString berlin = QStringLiteral("Europe/Berlin");

// The text with the generated UID and DTSTAMP values replaced by fixed
// markers, after checking that they have their fixed shapes.
QString withStableStamps(const QString& icsText);

QByteArray readFile(const QString& path);

// The first event of an iCalendar text as libical reads it.
struct ParsedEvent {
  QString summary;
  Instant start = 0;
  Instant end = 0;

  bool operator==(const ParsedEvent&) const = default;
};
std::optional<ParsedEvent> firstEvent(const QByteArray& icalendarText);

}  // namespace quorbel::testing
