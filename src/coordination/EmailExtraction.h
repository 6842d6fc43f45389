#pragma once

#include "coordination/Extraction.h"
#include "email/EmailMessage.h"
#include "input/TextRecognizing.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace quorbel {

// Parses a message file's bytes; the file's name without its extension stands
// in for a missing subject. Links are found by the shared data detector.
EmailMessage parseEmailFile(const QByteArray& bytes, const QString& filePath);

// The texts read in the attachments, in attachment order, recognised one after
// the other. An attachment that holds no decodable image, whose recognition
// fails or that shows no text is skipped, whatever its declared type.
QStringList recognizeAttachmentTexts(const QList<EmailImageAttachment>& attachments, TextRecognizing& recognizer);

// Replaces the draft's title by the message's cleaned subject when the subject
// makes the better title (a greeting or boiler-plate line was chosen).
void applySubjectTitleRule(EventDraft& draft, const EmailMessage& message);

// The e-mail flow: the message's text with the text of its image attachments,
// merged and with its meeting link resolved, then the subject title rule.
Extraction extractFromEmail(const EmailMessage& message, TextRecognizing& recognizer, const ExtractionContext& context);

}  // namespace quorbel
