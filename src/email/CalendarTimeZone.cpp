/*
 * Maps a TZID to an IANA zone name by trying, in order, the trimmed name itself, ICU's
 * Windows-to-IANA mapping, then the tails of a path-like name; the first match the system knows
 * wins.
 */
#include "email/CalendarTimeZone.h"

#include "core/TimeZones.h"

#include <QStringList>

#include <unicode/timezone.h>

namespace quorbel {

namespace {

std::optional<QString> windowsZone(const QString& name) {
  const icu::UnicodeString windowsId(reinterpret_cast<const char16_t*>(name.constData()),
                                     static_cast<int32_t>(name.size()));
  icu::UnicodeString id;
  UErrorCode status = U_ZERO_ERROR;
  icu::TimeZone::getIDForWindowsID(windowsId, nullptr, id, status);
  if (U_FAILURE(status) || id.isEmpty()) return std::nullopt;
  return QString(reinterpret_cast<const QChar*>(id.getBuffer()), id.length());
}

}  // namespace

std::optional<QString> ianaTimeZone(const QString& tzid) {
  const QString name = tzid.trimmed();
  if (name.isEmpty()) return std::nullopt;
  if (isKnownTimeZone(name)) return name;
  if (const auto zone = windowsZone(name)) return zone;
  // Path-like identifiers end in the IANA name: try "Area/Location" from the
  // longest tail down.
  const QStringList pieces = name.split(u'/', Qt::SkipEmptyParts);
  // For "/freeassociation.sourceforge.net/Europe/Berlin" there are three pieces, and only the tail
  // "Europe/Berlin" is tried; neither the whole name nor the last piece alone is tried here.
  for (qsizetype first = 1; first + 1 < pieces.size(); ++first) {
    const QString tail = pieces.sliced(first).join(u'/');
    if (isKnownTimeZone(tail)) return tail;
  }
  return std::nullopt;
}

}  // namespace quorbel
