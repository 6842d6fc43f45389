/*
 * Picks what the review window shows by the kind of source: text comes from the source itself, PDF
 * and e-mail content from the extraction.
 */
#include "coordination/ReviewRequest.h"

namespace quorbel {

SourcePicture sourcePicture(const ExtractionSource& source, const Extraction& extraction, const QString& textTitle) {
  if (const auto* image = std::get_if<ImageSource>(&source)) return image->image;
  if (const auto* text = std::get_if<TextSource>(&source)) return TextPreview{textTitle, text->text};
  if (std::holds_alternative<DocumentSource>(source)) return TextPreview{textTitle, extraction.document.rawText};
  // Without a parsed message the preview is built from a default one.
  const EmailMessage message = extraction.message.value_or(EmailMessage());
  return EmailPreview{message.cleanedSubject(), message.from, message.sentDate, message.bodyText};
}

}  // namespace quorbel
