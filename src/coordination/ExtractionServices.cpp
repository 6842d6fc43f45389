#include "coordination/ExtractionServices.h"

#include "analysis/ChronoBridge.h"
#include "analysis/DataDetector.h"
#include "analysis/LocationExtractor.h"
#include "analysis/NameTagger.h"
#include "core/TimeZones.h"

namespace quorbel {

EventDraftMerger makeEventDraftMerger() {
  static const DataDetector detector;
  static const LocationExtractor locations(sharedNameTagger());
  return EventDraftMerger(sharedChronoBridge(), detector, locations, DateCalendar(currentTimeZoneIdentifier()));
}

}  // namespace quorbel
