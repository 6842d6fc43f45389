#pragma once

#include <QString>

#include <optional>

namespace quorbel {

// The IANA zone a calendar program's TZID means: an IANA identifier as it is,
// one behind a path prefix ("/freeassociation.sourceforge.net/Europe/Berlin"),
// or a Windows zone name ("Pacific Standard Time"). Nothing for names the
// system cannot place.
std::optional<QString> ianaTimeZone(const QString& tzid);

}  // namespace quorbel
