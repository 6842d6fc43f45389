#include "analysis/LocationExtractor.h"

#include "analysis/DeparturePlace.h"
#include "analysis/InlineRoomCodes.h"
#include "analysis/LabelledLocationLines.h"
#include "analysis/NamedPlaces.h"
#include "analysis/PlaceAfterAt.h"
#include "analysis/VenueWithAddress.h"
#include "core/TextRules.h"

namespace quorbel {

std::optional<LocationExtraction> LocationExtractor::extractLocation(const QString& text,
                                                                     const QStringList& addresses) const {
  // A labelled line says where the event is; an address may be anyone's.
  const QStringList lines = nonEmptyTrimmedLines(text);
  if (auto labelled = labelledLocation(lines)) return labelled;
  if (auto departure = departurePlace(lines)) return departure;
  if (auto venue = venueWithAddress(lines)) return venue;
  if (!addresses.isEmpty() && !addresses.first().isEmpty()) {
    return LocationExtraction{addresses.first(), FieldSource::dataDetector(addresses.first())};
  }
  if (auto place = placeAfterAt(lines)) return place;
  if (auto place = placeBesideDate(lines)) return place;
  if (auto street = streetAddress(lines)) return street;
  if (auto codes = inlineRoomCodes(lines)) return codes;
  return namedPlace(text, lines, *tagger_);
}

}  // namespace quorbel
