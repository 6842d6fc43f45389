#pragma once

#include "core/EventDraft.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace quorbel {

struct LocationExtraction {
  QString value;  // trimmed, as shown
  FieldSource source;

  bool operator==(const LocationExtraction&) const = default;
};

// Picks at most one place for the event out of a text and the postal
// addresses the data detector found in it.
class LocationExtracting {
 public:
  virtual ~LocationExtracting() = default;
  virtual std::optional<LocationExtraction> extractLocation(const QString& text,
                                                            const QStringList& addresses) const = 0;
};

}  // namespace quorbel
