#pragma once

#include "analysis/NameTagging.h"
#include "core/LocationExtracting.h"

namespace quorbel {

// Tries five rules in order: the detector's first address, a labelled line,
// a line labelled by its first word, inline room codes, and names from the
// tagger, which is asked only when the others found nothing.
class LocationExtractor final : public LocationExtracting {
 public:
  explicit LocationExtractor(NameTagging& tagger) : tagger_(&tagger) {}

  std::optional<LocationExtraction> extractLocation(const QString& text, const QStringList& addresses) const override;

 private:
  NameTagging* tagger_;
};

}  // namespace quorbel
