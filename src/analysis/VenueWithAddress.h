#pragma once

#include "core/LocationExtracting.h"

#include <QStringList>

#include <optional>

namespace quorbel {

// Pages and invitations write a place as a street, often without a postal
// code, and name the venue before it.

// A street with the venue's name before it on its line ("The Langham, 250
// Franklin St, Boston") or on the line above ("CIC Cambridge", then "1
// Broadway · Cambridge, MA"), to the end of its sentence.
std::optional<LocationExtraction> venueWithAddress(const QStringList& lines);

// "Harbor Grill", "CIC Cambridge", "The Museum of Science": a few capitalised
// words with the small words names hold, no digits, no sentence or label.
bool isVenueName(const QString& text);

// A street that starts its line or follows "at", to the end of its sentence,
// with the venue named after "at" just before it ("Pick up at CVS, 55 Central
// Sq", "au Domaine du Lac, 120 chemin Maple").
std::optional<LocationExtraction> streetAddress(const QStringList& lines);

}  // namespace quorbel
