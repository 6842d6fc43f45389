#include "app/ExtractionFormats.h"

#include "app/ExtractionJson.h"

#include <utility>

namespace quorbel {

ExtractionFormatter extractionFormatter(const QString& format) {
  static const std::pair<const char16_t*, ExtractionFormatter> formatters[] = {
      {u"json", extractionJsonLine},
  };
  for (const auto& [name, formatter] : formatters) {
    if (format == QStringView(name)) return formatter;
  }
  return nullptr;
}

}  // namespace quorbel
