#pragma once

#include "core/LocationExtracting.h"

#include <QStringList>

#include <optional>

namespace quorbel {

// A place named after "at" on a line that speaks of a day or a time: "Lunch
// with Ana tomorrow at noon at Cafe Vita" gives "Cafe Vita"; else a phrase
// that ends in a kind of place: "in the Maple Room", "Room 114".
std::optional<LocationExtraction> placeAfterAt(const QStringList& lines);

}  // namespace quorbel
