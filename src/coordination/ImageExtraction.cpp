#include "coordination/ImageExtraction.h"

namespace quorbel {

Extraction extractFromRecognition(const OCRResult& recognition, const ExtractionContext& context) {
  if (recognition) return extractFromDocument(*recognition, context);
  // No alert and no link resolution: the review shows the reason in the notes.
  return {emptyDocument(),
          blankDraft(QStringLiteral("OCR failed: ") + description(recognition.error()), context.timeZoneIdentifier)};
}

}  // namespace quorbel
