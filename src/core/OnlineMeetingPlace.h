#pragma once

#include <QString>

namespace quorbel {

// True when a place value names only an online meeting service ("Microsoft
// Teams Meeting", "Zoom (link below)", "Online"): such an event has no place
// unless one is stated.
bool namesOnlyAnOnlineMeeting(const QString& value);

// True when a text is about an online meeting: it holds a meeting service's
// link, or speaks of a service's invitation, link or call ("I'll send a Teams
// invite"). Such a meeting's place is only where a line says so.
bool speaksOfAnOnlineMeeting(const QString& text);

}  // namespace quorbel
