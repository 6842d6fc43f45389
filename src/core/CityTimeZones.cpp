#include "core/CityTimeZones.h"

#include "core/TextRules.h"

#include <QHash>

#include <unicode/locid.h>
#include <unicode/strenum.h>
#include <unicode/timezone.h>
#include <unicode/tznames.h>

#include <memory>
#include <utility>

namespace quorbel {

namespace {

// Longest city name in words ("Port of Spain", "Salt Lake City").
constexpr qsizetype longestCityName = 3;

QString fromIcu(const icu::UnicodeString& text) {
  return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// Large cities that share a zone named after another city, where journeys
// often end: "Arrive 14:35 San Francisco (SFO)".
// Names that are also people's or common words ("Austin", "Nice") are left out.
constexpr std::pair<const char*, const char*> citiesOfOtherZones[] = {
    {"san francisco", "America/Los_Angeles"},
    {"seattle", "America/Los_Angeles"},
    {"san diego", "America/Los_Angeles"},
    {"las vegas", "America/Los_Angeles"},
    {"boston", "America/New_York"},
    {"philadelphia", "America/New_York"},
    {"atlanta", "America/New_York"},
    {"miami", "America/New_York"},
    {"dallas", "America/Chicago"},
    {"houston", "America/Chicago"},
    {"minneapolis", "America/Chicago"},
    {"salt lake city", "America/Denver"},
    {"montreal", "America/Toronto"},
    {"munich", "Europe/Berlin"},
    {"frankfurt", "Europe/Berlin"},
    {"hamburg", "Europe/Berlin"},
    {"milan", "Europe/Rome"},
    {"barcelona", "Europe/Madrid"},
    {"geneva", "Europe/Zurich"},
    {"manchester", "Europe/London"},
    {"lyon", "Europe/Paris"},
    {"osaka", "Asia/Tokyo"},
    {"beijing", "Asia/Shanghai"},
    {"mumbai", "Asia/Kolkata"},
    {"new delhi", "Asia/Kolkata"},
};

// Lower-cased city names of the zones people live in, each to its zone.
QHash<QString, QString> zonesByCity() {
  QHash<QString, QString> zones;
  for (const auto& [city, zone] : citiesOfOtherZones)
    zones.insert(QString::fromLatin1(city), QString::fromLatin1(zone));
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::TimeZoneNames> names(
      icu::TimeZoneNames::createInstance(icu::Locale::getEnglish(), status));
  const std::unique_ptr<icu::StringEnumeration> ids(
      icu::TimeZone::createTimeZoneIDEnumeration(UCAL_ZONE_TYPE_CANONICAL_LOCATION, nullptr, nullptr, status));
  if (U_FAILURE(status)) return zones;
  while (const icu::UnicodeString* id = ids->snext(status)) {
    if (U_FAILURE(status)) break;
    const QString zone = fromIcu(*id);
    // Research stations carry people's names ("Casey", "Davis").
    if (zone.startsWith(u"Antarctica/")) continue;
    icu::UnicodeString city;
    names->getExemplarLocationName(*id, city);
    if (!city.isBogus() && city.length() > 0) zones.insert(lowercased(fromIcu(city)), zone);
  }
  return zones;
}

}  // namespace

std::optional<QString> timeZoneOfCityIn(const QString& text) {
  static const QHash<QString, QString> zones = zonesByCity();
  const QStringList words = wordsOf(text);
  for (qsizetype first = 0; first < words.size(); ++first) {
    // A city is named with a capital.
    if (!words[first].at(0).isUpper()) continue;
    for (qsizetype count = std::min(longestCityName, words.size() - first); count > 0; --count) {
      const auto zone = zones.constFind(lowercased(words.mid(first, count).join(u' ')));
      if (zone != zones.constEnd()) return *zone;
    }
  }
  return std::nullopt;
}

}  // namespace quorbel
