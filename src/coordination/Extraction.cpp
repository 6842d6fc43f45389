#include "coordination/Extraction.h"

#include <utility>

namespace quorbel {

namespace {

// Where the analysed part of a long text ends: after the last line break
// within the limit, else at the limit, never inside a surrogate pair.
qsizetype analysedLength(const QString& text) {
  if (text.size() <= analysedTextLength) return text.size();
  const qsizetype lineEnd = text.lastIndexOf(u'\n', analysedTextLength - 1);
  if (lineEnd > 0) return lineEnd + 1;
  return text.at(analysedTextLength - 1).isHighSurrogate() ? analysedTextLength - 1 : analysedTextLength;
}

}  // namespace

Extraction extractFromDocument(OCRDocument document, const ExtractionContext& context) {
  EventDraft draft = context.merger.merge(document, context.now, context.timeZoneIdentifier);
  return {std::move(document), std::move(draft), std::nullopt};
}

QString analysedText(const QString& text) { return text.first(analysedLength(text)); }

Extraction extractFromText(const QString& text, const ExtractionContext& context) {
  const qsizetype analysed = analysedLength(text);
  if (analysed == text.size()) return extractFromDocument(documentFromText(text), context);
  const QString analysedText = text.first(analysed);
  Extraction extraction = extractFromDocument(documentFromText(analysedText), context);
  // Notes that are the analysed text share the whole text rather than copy it.
  if (extraction.draft.notes == analysedText)
    extraction.draft.notes = text;
  else
    extraction.draft.notes += text.sliced(analysed);
  // The analysed lines stand for the document's lines; the rest are counted.
  extraction.document.rawText = text;
  extraction.document.unanalysedLineCount = textLineCount(text) - extraction.document.lines.size();
  // A text's lines, counted ones too, are read with full confidence.
  if (extraction.document.lineCount() > 0) extraction.document.averageConfidence = 1.0f;
  return extraction;
}

}  // namespace quorbel
