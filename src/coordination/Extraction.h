#pragma once

#include "core/EventDraft.h"
#include "core/EventDraftMerger.h"
#include "core/Instant.h"
#include "core/OCRDocument.h"
#include "links/EventURLResolutionService.h"

namespace quorbel {

// What every source flow hands on: the document read from the source and the
// draft built from it.
struct Extraction {
  OCRDocument document;
  EventDraft draft;

  bool operator==(const Extraction&) const = default;
};

// What a flow needs besides its source.
struct ExtractionContext {
  EventDraftMerger& merger;
  Instant now = 0;  // the reference instant for relative dates
  // Nothing: no network, links stay as the text gives them.
  const EventURLResolutionService* meetingLinks = nullptr;
};

// The end of every flow: the merger builds the draft from the document, read
// in the process's current time zone, and the meeting-link service may
// replace its link. Waits for the link probes, which run on the thread pool.
Extraction extractFromDocument(OCRDocument document, const ExtractionContext& context);

// How much of a text the analysers read. Their cost grows with the text (the
// name tagger's fastest: about 2 seconds and 100 MB per 100,000 characters),
// while what an event needs stands near the top of what users send: a long
// newsletter or a thread with its quoted history must not keep the review
// waiting for minutes.
inline constexpr qsizetype analysedTextLength = 100'000;

// Selected text, a text file, standard input or an e-mail's text. Of a longer
// text only the lines within the first `analysedTextLength` characters are
// analysed; the draft's notes and the document keep the whole text.
Extraction extractFromText(const QString& text, const ExtractionContext& context);

}  // namespace quorbel
