/*
 * Hands out process-wide analysers as function-local statics, built once on first use, so every
 * caller shares one data detector and one meeting-link service while each merger is made anew over
 * them.
 */
#include "coordination/ExtractionServices.h"

#include "analysis/ChronoBridge.h"
#include "analysis/DataDetector.h"
#include "analysis/LocationExtractor.h"
#include "analysis/NameTagger.h"
#include "core/TimeZones.h"

namespace quorbel {

const DataDetector& sharedDataDetector() {
  static const DataDetector detector;
  return detector;
}

// The location extractor is made once; only the merger and its calendar are new on each call.
EventDraftMerger makeEventDraftMerger() {
  static const LocationExtractor locations(sharedNameTagger());
  return EventDraftMerger(sharedChronoBridge(), sharedDataDetector(), locations,
                          DateCalendar(currentTimeZoneIdentifier()));
}

const EventURLResolutionService& sharedEventURLResolutionService() {
  static const EventURLResolutionService service = makeEventURLResolutionService(sharedDataDetector());
  return service;
}

}  // namespace quorbel
