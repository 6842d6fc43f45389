/*
 * Maps a --format name to a plain function that writes one extraction: json as one JSON line, or
 * ics as calendar text. The lookup compares names exactly, so "JSON" finds nothing.
 */
#include "app/ExtractionFormats.h"

#include "app/ExtractionJson.h"
#include "calendar/ICSExporter.h"

#include <utility>

namespace quorbel {

namespace {

OutputResult jsonLine(const QString& sourceName, const Extraction& extraction, const OutputSink& output) {
  writeExtractionJsonLine(sourceName, extraction, output);
  return {};
}

// The text the .ics fallback would write; a draft without a start has none.
OutputResult icsText(const QString&, const Extraction& extraction, const OutputSink& output) {
  const EventDraft& draft = extraction.draft;
  // A missing start is the only refusal here: nothing is written, and the reason goes back as text
  // for the caller to report.
  if (!draft.start) return std::unexpected(description(ICSError::missingStartDate));
  output(ICSExporter().icsText(draft, *draft.start).toUtf8());
  return {};
}

}  // namespace

ExtractionFormatter extractionFormatter(const QString& format) {
  static const std::pair<const char16_t*, ExtractionFormatter> formatters[] = {
      {u"json", jsonLine},
      {u"ics", icsText},
  };
  for (const auto& [name, formatter] : formatters) {
    if (format == QStringView(name)) return formatter;
  }
  return nullptr;
}

}  // namespace quorbel
