#pragma once

#include "core/LocationExtracting.h"

#include <QStringList>

#include <optional>

namespace quorbel {

// The first labelled line that names a place: "Location: Main Hall" (a label
// before a colon) or "Where is at Room 12" (a label word opening the line,
// whose value must look like a place).
std::optional<LocationExtraction> labelledLocation(const QStringList& lines);

// True when a place label's value names only an online meeting: "Where: Online",
// "Location:" over "Microsoft Teams Meeting".
bool labelsOnlyAnOnlineMeeting(const QStringList& lines);

}  // namespace quorbel
