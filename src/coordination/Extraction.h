#pragma once

#include "core/EventDraft.h"
#include "core/EventDraftMerger.h"
#include "core/Instant.h"
#include "core/OCRDocument.h"
#include "email/EmailMessage.h"

#include <optional>

namespace quorbel {

// What every source flow hands on: the document read from the source and the
// draft built from it.
struct Extraction {
  OCRDocument document;
  EventDraft draft;
  // For an e-mail source, the message read; its attachments are given by the
  // texts read in them, not by their bytes.
  std::optional<EmailMessage> message;

  bool operator==(const Extraction&) const = default;
};

// What a flow needs besides its source.
struct ExtractionContext {
  EventDraftMerger& merger;
  Instant now = 0;             // the reference instant for relative dates
  QString timeZoneIdentifier;  // the zone dates are read and shown in
};

// The end of every flow: the merger builds the draft from the document, read
// in the context's time zone.
Extraction extractFromDocument(OCRDocument document, const ExtractionContext& context);

// How much of a text the analysers read. Their cost grows with the text (the
// name tagger's fastest: about 2 seconds and 100 MB per 100,000 characters),
// while what an event needs stands near the top of what users send: a long
// newsletter or a thread with its quoted history must not keep the review
// waiting for minutes.
inline constexpr qsizetype analysedTextLength = 100'000;

// The part of a text the analysers read: the lines within the first
// `analysedTextLength` characters.
QString analysedText(const QString& text);

// Selected text, a text file, standard input or an e-mail's text. Of a longer
// text only its analysed part is analysed; the draft's notes and the document
// keep the whole text, the document only the analysed part's lines.
Extraction extractFromText(const QString& text, const ExtractionContext& context);

}  // namespace quorbel
