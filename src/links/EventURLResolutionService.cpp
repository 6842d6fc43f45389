#include "links/EventURLResolutionService.h"

#include "links/MeetingLinkRules.h"

#include <QtConcurrent/QtConcurrentRun>

namespace quorbel {

QFuture<EventDraft> EventURLResolutionService::resolveMeetingLink(EventDraft draft,
                                                                  const OCRDocument& document) const {
  const QList<QUrl> candidates =
      meetingLinkCandidates(draft, document.rawText, *detector_, maximumCandidateCount_);
  if (candidates.isEmpty()) return QtFuture::makeReadyFuture(std::move(draft));
  return QtConcurrent::run([resolver = resolver_, candidates, draft = std::move(draft)]() mutable {
    for (const QUrl& candidate : candidates) {
      const std::optional<QUrl> resolved = resolver->resolve(candidate);
      if (!resolved) continue;
      if (resolved == draft.url) return draft;
      draft.url = resolved;
      draft.sources[EventField::url] = FieldSource::heuristic(
          QStringLiteral("resolved meeting link"),
          candidate.toString(QUrl::FullyEncoded) + QStringLiteral(" -> ") + resolved->toString(QUrl::FullyEncoded));
      return draft;
    }
    return draft;
  });
}

}  // namespace quorbel
