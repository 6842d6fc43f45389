#pragma once

#include "core/Instant.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include <optional>

namespace quorbel {

// The calendar components one end of a date match read, and which of them the
// text stated ("certain") rather than implied from the reference instant.
// Names: "year", "month" (1-12), "day", "weekday", "hour" (0-23), "minute",
// "second", "millisecond", "timezoneOffset" (minutes east of UTC).
struct ChronoComponentSnapshot {
  QMap<QString, qint64> values;
  QSet<QString> certain;

  bool operator==(const ChronoComponentSnapshot&) const = default;
};

struct ChronoParseCandidate {
  QString matchedText;
  qsizetype index = 0;   // UTF-16 code units, as the script reports it
  qsizetype length = 0;  // of matchedText, in UTF-16 code units
  Instant startDate = 0;
  std::optional<Instant> endDate;
  ChronoComponentSnapshot startComponents;
  std::optional<ChronoComponentSnapshot> endComponents;
  std::optional<int> timezoneOffsetMinutes;  // only when the text stated a zone

  bool operator==(const ChronoParseCandidate&) const = default;
};

// Finds date phrases in a text. Never fails: problems give an empty list.
class ChronoParsing {
 public:
  virtual ~ChronoParsing() = default;
  virtual QList<ChronoParseCandidate> parse(const QString& text, Instant referenceDate,
                                            const QString& timeZoneIdentifier) = 0;
};

}  // namespace quorbel
