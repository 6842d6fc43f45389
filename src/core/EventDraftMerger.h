#pragma once

#include "core/ChronoParsing.h"
#include "core/DataDetecting.h"
#include "core/EventDraft.h"
#include "core/LocationExtracting.h"
#include "core/OCRDocument.h"

namespace quorbel {

// Turns a document into an event draft: asks the date parser, the data
// detector and location extraction about the text, ranks what they found with
// the date, link and title rules, and records where every value came from.
// Not safe for overlapping calls: the date parser keeps script state.
class EventDraftMerger {
 public:
  EventDraftMerger(ChronoParsing& chrono, const DataDetecting& detector, const LocationExtracting& locations);

  // Never fails: a blank text gives the blank draft, and every rule has a fallback.
  // Dates are read in the zone, which also decides where days begin.
  EventDraft merge(const OCRDocument& document, Instant referenceDate, const QString& timeZoneIdentifier);

 private:
  ChronoParsing& chrono_;
  const DataDetecting& detector_;
  const LocationExtracting& locations_;
};

}  // namespace quorbel
