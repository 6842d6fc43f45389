/*
 * Checks timeZoneOfCityIn, which finds a city or station name in a line of text and gives that
 * place's zone. Lower-case mentions, places it does not know, names of people that match a place,
 * and an empty string give no zone.
 */
#include "core/CityTimeZones.h"

#include <gtest/gtest.h>

namespace quorbel {
namespace {

using namespace Qt::StringLiterals;

TEST(CityTimeZonesTest, ACityThatNamesAZoneGivesIt) {
  const struct {
    QString text;
    std::optional<QString> zone;
  } cases[] = {
      {u"9:18 AM  Denver, CO, US (DEN)"_qs, u"America/Denver"_qs},
      {u"11:20  Paris Gare du Nord"_qs, u"Europe/Paris"_qs},
      {u"Arrives New York Penn Station"_qs, u"America/New_York"_qs},
      {u"Boston South Station"_qs, u"America/New_York"_qs},
      {u"Arrive 14:35  San Francisco (SFO)"_qs, u"America/Los_Angeles"_qs},
      {u"Worcester Union Station"_qs, std::nullopt},
      {u"arrival in paris"_qs, std::nullopt},      // a city is written with a capital
      {u"Casey Davis, Seat 4C"_qs, std::nullopt},  // research stations' names are people's too
      {QString(), std::nullopt},
  };
  for (const auto& c : cases) {
    // Streams the text so that a failing row shows which input it was.
    EXPECT_EQ(timeZoneOfCityIn(c.text), c.zone) << c.text.toStdString();
  }
}

}  // namespace
}  // namespace quorbel
