#pragma once

#include "analysis/NameTagging.h"
#include "core/LocationExtracting.h"

namespace quorbel {

// Tries the rules in order on the lines that speak for the event (labelled
// lines, departures, venues with their street, the detector's first address,
// places after "at", rooms, streets, room codes); then the address of a
// signature; last, names from the tagger, which is asked only when the others
// found nothing. An online meeting takes neither a signature's address nor a
// name, and one whose place label names the service takes only labelled lines.
class LocationExtractor final : public LocationExtracting {
 public:
  explicit LocationExtractor(NameTagging& tagger) : tagger_(&tagger) {}

  std::optional<LocationExtraction> extractLocation(const QString& text, const QStringList& addresses) const override;

 private:
  NameTagging* tagger_;
};

}  // namespace quorbel
