#pragma once

#include "core/DataDetecting.h"
#include "core/EventDraft.h"
#include "core/MeetingLinkResolving.h"
#include "core/OCRDocument.h"

#include <QFuture>

#include <memory>

namespace quorbel {

// Replaces a draft's link by the direct meeting link that a wrapped, shortened
// or redirecting link in the draft or its text leads to.
class EventURLResolutionService {
 public:
  // The detector finds the text's links; it is used on the calling thread only.
  EventURLResolutionService(std::shared_ptr<const MeetingLinkResolving> resolver, const DataDetecting& detector,
                            int maximumCandidateCount)
      : resolver_(std::move(resolver)), detector_(&detector), maximumCandidateCount_(maximumCandidateCount) {}

  // Candidates are chosen on the calling thread; they are resolved one after
  // the other on the thread pool. Never fails: the draft comes back unchanged
  // when nothing resolves.
  QFuture<EventDraft> resolveMeetingLink(EventDraft draft, const OCRDocument& document) const;

 private:
  std::shared_ptr<const MeetingLinkResolving> resolver_;
  const DataDetecting* detector_;
  int maximumCandidateCount_;
};

// Links resolved over HTTP, connecting to public addresses only, with 4
// seconds per request.
std::shared_ptr<const MeetingLinkResolving> networkMeetingLinkResolver();

// The service the system uses: at most 5 candidates, each resolved by the resolver.
EventURLResolutionService makeEventURLResolutionService(const DataDetecting& detector,
                                                        std::shared_ptr<const MeetingLinkResolving> resolver);

}  // namespace quorbel
