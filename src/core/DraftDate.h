#pragma once

#include "core/EventDraft.h"
#include "core/Instant.h"

#include <QString>

namespace quorbel {

// The event's dates as the date rules read them from the text.
struct DraftDate {
  Instant start = 0;
  Instant end = 0;
  bool allDay = false;
  QString matchedText;  // what the reading came from; kept out of the title
  FieldSource source;

  bool operator==(const DraftDate&) const = default;
};

}  // namespace quorbel
