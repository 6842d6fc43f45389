#pragma once

#include "core/LocationExtracting.h"

#include <QStringList>

#include <optional>

namespace quorbel {

// Upper-case room codes such as "ENG 101" on the first line whose wording
// says they are places ("in ENG 101", "Rooms ENG 101 and ENG 102").
std::optional<LocationExtraction> inlineRoomCodes(const QStringList& lines);

}  // namespace quorbel
