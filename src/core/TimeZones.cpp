/*
 * Reads the system's default zone identifier through ICU, tests a given identifier against ICU's
 * zone database, and falls back to the default when that test fails.
 */
#include "core/TimeZones.h"

#include <unicode/timezone.h>

#include <memory>

namespace quorbel {

QString systemTimeZoneIdentifier() {
  std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createDefault());
  icu::UnicodeString id;
  zone->getID(id);
  // UnicodeString stores UTF-16 units as QString does, so the buffer is reused as QChar data with
  // an explicit length.
  return QString(reinterpret_cast<const QChar*>(id.getBuffer()), id.length());
}

bool isKnownTimeZone(const QString& identifier) {
  if (identifier.isEmpty()) return false;
  const icu::UnicodeString id(reinterpret_cast<const char16_t*>(identifier.constData()),
                              static_cast<int32_t>(identifier.size()));
  const std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(id));
  // For an unrecognised identifier, ICU's createTimeZone returns a copy of the unknown zone rather
  // than null, so equality with it is the test.
  return *zone != icu::TimeZone::getUnknown();
}

QString knownTimeZoneOrSystem(const QString& identifier) {
  return isKnownTimeZone(identifier) ? identifier : systemTimeZoneIdentifier();
}

}  // namespace quorbel
