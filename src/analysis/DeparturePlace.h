#pragma once

#include "core/LocationExtracting.h"

#include <QStringList>

#include <optional>

namespace quorbel {

// A journey starts where the traveller boards, so an itinerary's place is its
// first station or airport: the value of "Depart:" ("7:05 AM  Newark, NJ, US
// (EWR)"), the left of "London Kings Cross 09:00 → Edinburgh", the first stop
// of a timetable ("08:01  London St Pancras" over "11:20  Paris Gare du Nord"),
// or the first airport named with its code on a flight's ticket ("Boston Logan
// (BOS) Terminal E").
std::optional<LocationExtraction> departurePlace(const QStringList& lines);

}  // namespace quorbel
