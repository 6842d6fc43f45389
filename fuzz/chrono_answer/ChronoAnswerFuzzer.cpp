// Feeds arbitrary bytes to the decoder of the date parser script's answer,
// and whatever decodes through candidate conversion and the date rules.
#include "analysis/ChronoAnswer.h"
#include "analysis/ChronoCandidateConversion.h"
#include "core/DateResolution.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quorbel;
  static const DateCalendar calendar(QStringLiteral("Europe/Berlin"));
  const std::optional<ChronoAnswer> answer =
      decodeChronoAnswer(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  const auto* results = answer ? std::get_if<QList<ChronoRawResult>>(&*answer) : nullptr;
  if (!results) return 0;
  QList<ChronoParseCandidate> candidates;
  for (const ChronoRawResult& result : *results) {
    if (std::optional<ChronoParseCandidate> candidate = candidateFromRawResult(result, calendar)) {
      candidates.append(std::move(*candidate));
    }
  }
  resolveDate(candidates, calendar);
  alternativeReadings(candidates, calendar);
  return 0;
}
