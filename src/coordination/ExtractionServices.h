#pragma once

#include "analysis/DataDetector.h"
#include "core/EventDraftMerger.h"
#include "links/EventURLResolutionService.h"

namespace quorbel {

// The process's one data detector: stateless, its patterns compiled once.
const DataDetector& sharedDataDetector();

// A merger over the process's shared analysers (the date parser bridge, the
// data detector, location extraction with the name tagger), whose calendar is
// in the process's current time zone at this call.
EventDraftMerger makeEventDraftMerger();

// The process's one meeting-link service, over the shared data detector.
const EventURLResolutionService& sharedEventURLResolutionService();

}  // namespace quorbel
