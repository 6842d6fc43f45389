/*
 * Resolves a draft's meeting link. Candidates are gathered on the calling thread, then a pool task
 * asks the resolver about each in order and keeps the first that resolves, recording the change in
 * the draft's sources.
 */
#include "links/EventURLResolutionService.h"

#include "core/LinkText.h"
#include "links/MeetingLinkRules.h"
#include "links/NetworkMeetingLinkResolver.h"

#include <QtConcurrent/QtConcurrentRun>

namespace quorbel {

namespace {

constexpr double requestTimeoutSeconds = 4.0;
constexpr int maximumCandidateCount = 5;

}  // namespace

QFuture<EventDraft> EventURLResolutionService::resolveMeetingLink(EventDraft draft, const OCRDocument& document) const {
  const QList<QUrl> candidates = meetingLinkCandidates(draft, document.rawText, *detector_, maximumCandidateCount_);
  // With no candidates, no task runs and the draft comes back at once in a ready future.
  if (candidates.isEmpty()) return QtFuture::makeReadyFuture(std::move(draft));
  // The task holds its own copies of the resolver pointer and the candidates, so it does not
  // depend on the service staying alive.
  return QtConcurrent::run([resolver = resolver_, candidates, draft = std::move(draft)]() mutable {
    for (const QUrl& candidate : candidates) {
      const std::optional<QUrl> resolved = resolver->resolve(candidate);
      if (!resolved) continue;
      // A first resolution equal to the current link ends the search and leaves the draft
      // untouched.
      if (draft.url && resolved == draft.url->url()) return draft;
      draft.url = resolved;
      draft.sources[EventField::url] =
          FieldSource::heuristic(QStringLiteral("resolved meeting link"),
                                 absoluteString(candidate) + QStringLiteral(" -> ") + absoluteString(*resolved));
      return draft;
    }
    return draft;
  });
}

std::shared_ptr<const MeetingLinkResolving> networkMeetingLinkResolver() {
  return std::make_shared<NetworkMeetingLinkResolver>(requestTimeoutSeconds);
}

EventURLResolutionService makeEventURLResolutionService(const DataDetecting& detector,
                                                        std::shared_ptr<const MeetingLinkResolving> resolver) {
  return EventURLResolutionService(std::move(resolver), detector, maximumCandidateCount);
}

}  // namespace quorbel
