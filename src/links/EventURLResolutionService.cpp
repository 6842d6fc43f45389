#include "links/EventURLResolutionService.h"

#include "core/LinkText.h"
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
          absoluteString(candidate) + QStringLiteral(" -> ") + absoluteString(*resolved));
      return draft;
    }
    return draft;
  });
}

}  // namespace quorbel
