#pragma once

#include "core/Instant.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace quorbel {

struct DetectedDate {
  QString text;  // the matched characters
  Instant date = 0;
  double duration = 0;  // seconds; 0 when the match has none

  bool operator==(const DetectedDate&) const = default;
};

// What one pass of the data detector found, each list in text order.
struct DataDetectionResult {
  QList<DetectedDate> dates;
  QStringList addresses;
  QList<QUrl> links;

  bool operator==(const DataDetectionResult&) const = default;
};

// Finds dates, postal addresses and links in a text. Dates are read against
// the reference instant in the given time zone. Never fails.
class DataDetecting {
 public:
  virtual ~DataDetecting() = default;
  virtual DataDetectionResult detectDataItems(const QString& text, Instant referenceDate,
                                              const QString& timeZoneIdentifier) const = 0;
};

}  // namespace quorbel
