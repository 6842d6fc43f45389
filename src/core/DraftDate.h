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
  // Whether the text gave the end: an end one hour after the start may be stated
  // ("3:00 – 4:00 PM") as well as the default length.
  bool endStated = false;

  bool operator==(const DraftDate&) const = default;
};

}  // namespace quorbel
