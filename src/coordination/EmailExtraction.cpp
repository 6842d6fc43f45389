#include "coordination/EmailExtraction.h"

#include "coordination/ExtractionServices.h"
#include "core/TextRules.h"
#include "input/ImageLoader.h"

#include <QFileInfo>

namespace quorbel {

EmailMessage parseEmailFile(const QByteArray& bytes, const QString& filePath) {
  return EmailMessage::parse(bytes, QFileInfo(filePath).completeBaseName(), sharedDataDetector());
}

QStringList recognizeAttachmentTexts(const QList<EmailImageAttachment>& attachments, TextRecognizing& recognizer) {
  QStringList texts;
  for (const EmailImageAttachment& attachment : attachments) {
    const auto image = imageFromData(attachment.data);
    if (!image) continue;
    const OCRResult recognition = recognizer.recognizeText(*image).result();
    if (!recognition) continue;
    if (const QString text = trimmed(recognition->rawText); !text.isEmpty()) texts.append(text);
  }
  return texts;
}

void applySubjectTitleRule(EventDraft& draft, const EmailMessage& message) {
  const QString subject = trimmed(message.cleanedSubject());
  if (subject.isEmpty()) return;
  EmailMessage probe;
  probe.subject = subject;
  if (!probe.prefersSubject(draft.title)) return;
  draft.title = subject;
  draft.sources[EventField::title] = FieldSource::heuristic(QStringLiteral("email subject"), subject);
}

Extraction extractFromEmail(const EmailMessage& message, TextRecognizing& recognizer,
                            const ExtractionContext& context) {
  const QStringList imageTexts = recognizeAttachmentTexts(message.imageAttachments, recognizer);
  Extraction extraction = extractFromText(message.eventSourceText(imageTexts), context);
  applySubjectTitleRule(extraction.draft, message);
  return extraction;
}

}  // namespace quorbel
