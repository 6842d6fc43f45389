#pragma once

#include "core/LocationExtracting.h"

#include <QStringList>

#include <optional>

namespace quorbel {

// A place named after "at" on a line that speaks of a day or a time or says
// where to meet ("Meet at the Hatch Shell"): "Lunch
// with Ana tomorrow at noon at Cafe Vita" gives "Cafe Vita", "will visit the
// Museum of Science on Friday" gives "Museum of Science"; else a phrase
// that ends in a kind of place: "in the Maple Room", "Room 114".
std::optional<LocationExtraction> placeAfterAt(const QStringList& lines);

// Event cards and pages name the place beside the date: on the line below a
// short date or time line ("9:00 AM - 11:00 AM", then "Boardroom, 12th
// floor"), or after a "·" on the date's line ("March 24-26 · Seaport World
// Trade Center, Boston"), as a name and where it is.
std::optional<LocationExtraction> placeBesideDate(const QStringList& lines);

}  // namespace quorbel
