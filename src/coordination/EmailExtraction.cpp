/*
 * Turns a message file and its attachments into texts, then into an event draft. Parsing,
 * image-attachment recognition and PDF reading each produce text lists, blocking on every
 * recognition's result in turn. `extractFromEmail` then runs text extraction over the combined
 * text. For a reply it re-reads only the new text and fills gaps from the whole thread's draft.
 * After that it applies the subject title rule and the first stated event, in that order.
 */
#include "coordination/EmailExtraction.h"

#include "core/TextRules.h"
#include "email/PdfPages.h"
#include "input/ImageLoader.h"

#include <QFileInfo>

namespace quorbel {

// For example, a file "invite.final.eml" offers "invite.final" as the subject fallback.
EmailMessage parseEmailFile(const QByteArray& bytes, const QString& filePath, const LinkDetecting& detector) {
  return EmailMessage::parse(bytes, QFileInfo(filePath).completeBaseName(), detector);
}

// Each recognition blocks on its future's result before the next attachment starts.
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

namespace {

// Nothing when recognition fails or finds only whitespace, so such a page adds nothing.
std::optional<QString> recognizedText(const QImage& image, TextRecognizing& recognizer) {
  const OCRResult recognition = recognizer.recognizeText(image).result();
  if (!recognition) return std::nullopt;
  if (QString text = trimmed(recognition->rawText); !text.isEmpty()) return text;
  return std::nullopt;
}

}  // namespace

std::expected<QString, PdfError> readPdfText(const QByteArray& data, TextRecognizing& recognizer) {
  const auto pages = readPdfPages(data);
  if (!pages) return std::unexpected(pages.error());
  QStringList texts;
  for (const PdfPage& page : *pages) {
    if (const auto* text = std::get_if<QString>(&page)) {
      texts.append(trimmed(*text));
    } else if (const auto recognized = recognizedText(std::get<QImage>(page), recognizer)) {
      texts.append(*recognized);
    }
  }
  // Pages are separated by a blank line.
  return texts.join(u"\n\n");
}

QStringList readDocumentTexts(const QList<QByteArray>& pdfs, TextRecognizing& recognizer) {
  QStringList texts;
  for (const QByteArray& pdf : pdfs) {
    // A PDF that cannot be read, or whose text is empty, is dropped without an error.
    if (const auto text = readPdfText(pdf, recognizer); text && !text->isEmpty()) texts.append(*text);
  }
  return texts;
}

// A draft title of 13 or more words counts as a whole sentence.
constexpr qsizetype longestTitleWords = 12;

void applySubjectTitleRule(EventDraft& draft, const EmailMessage& message) {
  const QString subject = trimmed(message.cleanedSubject());
  if (subject.isEmpty()) return;
  // A message holding only the cleaned, trimmed subject, so `prefersSubject` weighs the draft's
  // title against exactly the text that would replace it.
  EmailMessage probe;
  probe.subject = subject;
  // A title that starts in lower case is the tail of a sentence, not a heading;
  // one of more words than a title ever has is a whole sentence of the message.
  const bool sentenceTail = !draft.title.isEmpty() && draft.title.front().isLower();
  const bool wholeSentence = wordCount(draft.title) > longestTitleWords;
  // Any one of the three reasons is enough to replace the title.
  if (!probe.prefersSubject(draft.title) && !sentenceTail && !wholeSentence) return;
  draft.title = subject;
  draft.sources[EventField::title] = FieldSource::heuristic(QStringLiteral("email subject"), subject);
}

namespace {

// Fills what the draft of the new text lacks from the draft of the whole
// thread.
void fillFromThread(EventDraft& draft, const EventDraft& thread) {
  // Copies the thread's record of where a field came from; when the thread has none, the draft's
  // own entry stays.
  const auto take = [&](EventField field) {
    if (const auto source = thread.sources.find(field); source != thread.sources.end()) {
      draft.sources[field] = source->second;
    }
  };
  // Start, end, all-day and alternatives are taken together, and only when the new text found no
  // start, so a start and an end never come from different drafts.
  if (!draft.start && thread.start) {
    draft.start = thread.start;
    draft.end = thread.end;
    draft.allDay = thread.allDay;
    draft.alternatives = thread.alternatives;
    for (const EventField field : {EventField::start, EventField::end, EventField::allDay}) take(field);
  }
  if (!draft.location && thread.location) {
    draft.location = thread.location;
    take(EventField::location);
  }
  if (!draft.url && thread.url) {
    draft.url = thread.url;
    take(EventField::url);
  }
  // Notes always come from the thread's draft, whatever the new text's draft held.
  draft.notes = thread.notes;
}

}  // namespace

Extraction extractFromEmail(const EmailMessage& message, const QStringList& imageTexts,
                            const QStringList& documentTexts, const ExtractionContext& context) {
  ExtractionContext sent = context;
  // The sent time is the reference only if it is not after `now`. For example, with `now` at
  // 10:00, a message sent at 09:00 counts from 09:00, while one stamped 11:00 keeps 10:00.
  if (const auto instant = message.sentInstant(); instant && *instant <= context.now) sent.now = *instant;

  // This first pass reads the whole text, quoted history included.
  Extraction extraction = extractFromText(message.eventSourceText(imageTexts, documentTexts), sent);
  if (!message.quotedHistory.isEmpty()) {
    EmailMessage ownText = message;
    ownText.quotedHistory.clear();
    // Second pass over the same message with its history cleared; its draft, filled from the
    // first, replaces it.
    Extraction own = extractFromText(ownText.eventSourceText(imageTexts, documentTexts), sent);
    fillFromThread(own.draft, extraction.draft);
    extraction.draft = std::move(own.draft);
  }
  applySubjectTitleRule(extraction.draft, message);
  // Only the first stated event is applied, after the title rule, so a title it states wins over
  // the subject.
  if (!message.statedEvents.isEmpty()) applyStatedEvent(extraction.draft, message.statedEvents.first());
  extraction.message = message;
  return extraction;
}

}  // namespace quorbel
