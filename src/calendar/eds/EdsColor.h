#pragma once

#include "core/CalendarSwatch.h"

#include <QString>

#include <optional>

namespace quorbel {

// A calendar source's colour as the desktop's tools write it: "#RRGGBB" (also
// with alpha), or "rgb(R,G,B)" and "rgba(R,G,B,A)" with 0-255 components and
// an alpha from 0 to 1. Nothing for anything else.
std::optional<CalendarSwatch> swatchFromSourceColor(const QString& text);

}  // namespace quorbel
