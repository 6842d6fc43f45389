#include "coordination/Extraction.h"

#include "core/TimeZones.h"

#include <utility>

namespace quorbel {

Extraction extractFromDocument(OCRDocument document, const ExtractionContext& context) {
  EventDraft draft = context.merger.merge(document, context.now, currentTimeZoneIdentifier());
  if (context.meetingLinks) draft = context.meetingLinks->resolveMeetingLink(std::move(draft), document).result();
  return {std::move(document), std::move(draft)};
}

Extraction extractFromText(const QString& text, const ExtractionContext& context) {
  return extractFromDocument(documentFromText(text), context);
}

}  // namespace quorbel
