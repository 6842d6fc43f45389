#pragma once

#include "core/ChronoParsing.h"

#include <QString>

namespace quorbel {

// Where a date candidate stands in its text, as far as that tells whether it is
// the event's date or the message's own.
struct DatePlacement {
  bool labelledLine = false;            // "When: ...", "Date ...", "Doors open ..."
  bool metadataLine = false;            // "Sent: ...", "On ... wrote:"
  bool senderTimestamp = false;         // "Ana Lopez  10:42 AM"
  bool deadlineLine = false;            // "Please RSVP by ...", "Registration closes ..."
  bool insideLinkOrIdentifier = false;  // "%7d" in a link, an order number
  bool aloneOnLine = false;             // nothing but a label beside it: "Friday 3 April 2026"

  bool operator==(const DatePlacement&) const = default;
};

// Reads the candidate's line in `text`; positions are UTF-16 code units, as
// the date parser reports them. A candidate outside the text has no placement.
DatePlacement placementOf(const ChronoParseCandidate& candidate, const QString& text);

}  // namespace quorbel
