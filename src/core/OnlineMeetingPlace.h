#pragma once

#include <QString>

namespace quorbel {

// True when a place value names only an online meeting service ("Microsoft
// Teams Meeting", "Zoom (link below)", "Online"): such an event has no place
// unless one is stated.
bool namesOnlyAnOnlineMeeting(const QString& value);

}  // namespace quorbel
