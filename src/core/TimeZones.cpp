#include "core/TimeZones.h"

#include <unicode/timezone.h>

#include <cstdlib>
#include <ctime>
#include <memory>

namespace quorbel {

QString currentTimeZoneIdentifier() {
  std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createDefault());
  icu::UnicodeString id;
  zone->getID(id);
  return QString(reinterpret_cast<const QChar*>(id.getBuffer()), id.length());
}

namespace {

// The named zone, or nothing when the name is unknown.
std::unique_ptr<icu::TimeZone> knownZone(const QString& identifier) {
  const icu::UnicodeString id(reinterpret_cast<const char16_t*>(identifier.constData()),
                              static_cast<int32_t>(identifier.size()));
  std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(id));
  if (identifier.isEmpty() || *zone == icu::TimeZone::getUnknown()) return nullptr;
  return zone;
}

}  // namespace

bool isKnownTimeZone(const QString& identifier) { return knownZone(identifier) != nullptr; }

bool makeCurrentTimeZone(const QString& identifier) {
  std::unique_ptr<icu::TimeZone> zone = knownZone(identifier);
  if (!zone) return false;
  ::setenv("TZ", identifier.toUtf8().constData(), 1);
  ::tzset();
  icu::TimeZone::adoptDefault(zone.release());
  return true;
}

}  // namespace quorbel
