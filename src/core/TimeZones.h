#pragma once

#include <QString>

namespace quorbel {

// The IANA identifier of the process's current time zone.
QString currentTimeZoneIdentifier();

// Makes the zone the process's current one for everything that reads it: ICU
// calendars and formatters, the C library and Qt. False, and nothing changed,
// when the identifier names no zone.
bool makeCurrentTimeZone(const QString& identifier);

}  // namespace quorbel
