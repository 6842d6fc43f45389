#include "app/ExtractionFormats.h"

#include "app/ExtractionJson.h"
#include "calendar/ICSExporter.h"

#include <utility>

namespace quorbel {

namespace {

InputResult jsonLine(const QString& sourceName, const Extraction& extraction) {
  return extractionJsonLine(sourceName, extraction);
}

// The text the .ics fallback would write; a draft without a start has none.
InputResult icsText(const QString&, const Extraction& extraction) {
  const EventDraft& draft = extraction.draft;
  if (!draft.start) return std::unexpected(description(ICSError::missingStartDate));
  return ICSExporter().icsText(draft, *draft.start).toUtf8();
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
