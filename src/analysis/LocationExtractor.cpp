#include "analysis/LocationExtractor.h"

#include "analysis/DeparturePlace.h"
#include "analysis/InlineRoomCodes.h"
#include "analysis/LabelledLocationLines.h"
#include "analysis/NamedPlaces.h"
#include "analysis/PlaceAfterAt.h"
#include "analysis/SenderLines.h"
#include "analysis/VenueWithAddress.h"
#include "core/OnlineMeetingPlace.h"
#include "core/TextRules.h"

namespace quorbel {

namespace {

std::optional<LocationExtraction> placeByRules(const QStringList& lines, const QStringList& addresses) {
  // A labelled line says where the event is; an address may be anyone's.
  if (auto labelled = labelledLocation(lines)) return labelled;
  if (auto departure = departurePlace(lines)) return departure;
  if (auto venue = venueWithAddress(lines)) return venue;
  if (!addresses.isEmpty() && !addresses.first().isEmpty()) {
    return LocationExtraction{addresses.first(), FieldSource::dataDetector(addresses.first())};
  }
  if (auto place = placeAfterAt(lines)) return place;
  if (auto place = placeBesideDate(lines)) return place;
  if (auto street = streetAddress(lines)) return street;
  return inlineRoomCodes(lines);
}

}  // namespace

std::optional<LocationExtraction> LocationExtractor::extractLocation(const QString& text,
                                                                     const QStringList& addresses) const {
  const QStringList lines = nonEmptyTrimmedLines(text);
  const SenderLines parted = senderLines(lines);
  // "Where: Online": only another labelled line ("Room: 4.12") still names a place.
  if (labelsOnlyAnOnlineMeeting(parted.event)) return labelledLocation(parted.event);
  // A city in a signature, a country in a dial-in list or a host's name is no online meeting's place.
  const bool online = speaksOfAnOnlineMeeting(text);
  if (parted.event.size() == lines.size()) {
    if (auto place = placeByRules(lines, addresses)) return place;
    return online ? std::nullopt : namedPlace(text, lines, *tagger_);
  }
  if (auto place = placeByRules(parted.event, addressesOnEventLines(addresses, lines, parted.event))) return place;
  // Where the sender is: the place of an appointment with them, never of an online meeting.
  if (!parted.signature.isEmpty() && !online) {
    if (auto venue = venueWithAddress(parted.signature)) return venue;
    const QStringList signatureAddresses = addressesOnEventLines(addresses, lines, parted.signature);
    if (!signatureAddresses.isEmpty() && !signatureAddresses.first().isEmpty()) {
      return LocationExtraction{signatureAddresses.first(), FieldSource::dataDetector(signatureAddresses.first())};
    }
  }
  return online ? std::nullopt : namedPlace(parted.event.join(u'\n'), parted.event, *tagger_);
}

}  // namespace quorbel
