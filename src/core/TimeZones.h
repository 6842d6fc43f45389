#pragma once

#include <QString>

namespace quorbel {

// The IANA identifier of the process's current time zone.
QString currentTimeZoneIdentifier();

// True when the identifier names a time zone the system knows.
bool isKnownTimeZone(const QString& identifier);

// Makes the zone the process's current one for everything that reads it: ICU
// calendars and formatters, the C library and Qt. False, and nothing changed,
// when the identifier names no zone.
bool makeCurrentTimeZone(const QString& identifier);

}  // namespace quorbel
