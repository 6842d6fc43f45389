#include "analysis/LocationExtractor.h"

#include "analysis/InlineRoomCodes.h"
#include "analysis/LabelledLocationLines.h"
#include "analysis/NamedPlaces.h"
#include "core/TextRules.h"

namespace quorbel {

std::optional<LocationExtraction> LocationExtractor::extractLocation(const QString& text,
                                                                     const QStringList& addresses) const {
  if (!addresses.isEmpty() && !addresses.first().isEmpty()) {
    return LocationExtraction{addresses.first(), FieldSource::dataDetector(addresses.first())};
  }
  const QStringList lines = nonEmptyTrimmedLines(text);
  if (auto labelled = labelledLocation(lines)) return labelled;
  if (auto codes = inlineRoomCodes(lines)) return codes;
  return namedPlace(text, lines, *tagger_);
}

}  // namespace quorbel
