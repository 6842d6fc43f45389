#pragma once

#include <QString>

#include <optional>

namespace quorbel {

// The zone of the first city in the text that gives a zone its name ("Paris
// Gare du Nord" is in Europe/Paris, "Denver, CO" in America/Denver), as the
// zone database names its cities in English, or of a large city that lies in
// another city's zone ("Boston", "San Francisco"). Other cities give nothing.
std::optional<QString> timeZoneOfCityIn(const QString& text);

}  // namespace quorbel
