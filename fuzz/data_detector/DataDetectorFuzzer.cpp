// Feeds arbitrary bytes, read as UTF-8, to the data detector. Every date and
// address it reports must be characters of the text. Run with a short
// -timeout: a pattern that backtracks without bound shows up as a slow input.
#include "analysis/DataDetector.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quorbel;
  static const DataDetector detector;
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const DataDetectionResult result = detector.detectDataItems(text, 1740837600, QStringLiteral("America/New_York"));
  for (const DetectedDate& date : result.dates) {
    if (!text.contains(date.text)) std::abort();
  }
  for (const QString& address : result.addresses) {
    if (!text.contains(address)) std::abort();
  }
  return 0;
}
