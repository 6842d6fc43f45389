#pragma once

#include "coordination/Extraction.h"
#include "email/EmailMessage.h"
#include "email/PdfError.h"
#include "input/TextRecognizing.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <expected>

namespace quorbel {

// Parses a message file's bytes; the file's name without its extension stands
// in for a missing subject. Links are found by the shared data detector.
EmailMessage parseEmailFile(const QByteArray& bytes, const QString& filePath, const LinkDetecting& detector);

// The texts read in the attachments, in attachment order, recognised one after
// the other. An attachment that holds no decodable image, whose recognition
// fails or that shows no text is skipped, whatever its declared type.
QStringList recognizeAttachmentTexts(const QList<EmailImageAttachment>& attachments, TextRecognizing& recognizer);

// The text of a PDF: its text layer, and the recognised text of pages that
// have none, page after page.
std::expected<QString, PdfError> readPdfText(const QByteArray& data, TextRecognizing& recognizer);

// The texts of the PDF attachments that can be read, in attachment order.
QStringList readDocumentTexts(const QList<QByteArray>& pdfs, TextRecognizing& recognizer);

// Replaces the draft's title by the message's cleaned subject when the subject
// makes the better title (a greeting or boiler-plate line was chosen).
void applySubjectTitleRule(EventDraft& draft, const EmailMessage& message);

// The e-mail flow once its attachments are read: the message's text with the
// texts of its image and PDF attachments, merged, then the subject title
// rule, then what a calendar part or event markup states exactly.
// Relative dates count from when the message was sent, unless that lies in
// the future. Of a reply, the new text is read first; its quoted history
// gives only what the new text lacks (date, place, link).
Extraction extractFromEmail(const EmailMessage& message, const QStringList& imageTexts,
                            const QStringList& documentTexts, const ExtractionContext& context);

}  // namespace quorbel
