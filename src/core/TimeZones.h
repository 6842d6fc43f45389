#pragma once

#include <QString>

namespace quorbel {

// The IANA identifier of the zone the system runs in. Nothing in Quorbel
// changes it: a request's zone travels with the request.
QString systemTimeZoneIdentifier();

// True when the identifier names a time zone the system knows.
bool isKnownTimeZone(const QString& identifier);

// The identifier when the system knows it, else the system's zone.
QString knownTimeZoneOrSystem(const QString& identifier);

}  // namespace quorbel
