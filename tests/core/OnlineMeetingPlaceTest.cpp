/*
 * Tests two checks on free text. namesOnlyAnOnlineMeeting asks whether a location value names an
 * online meeting service and nothing else. speaksOfAnOnlineMeeting asks whether a text mentions an
 * online meeting through a link or through a service's usual wording.
 */
#include "core/OnlineMeetingPlace.h"

#include <gtest/gtest.h>

namespace quorbel {
namespace {

TEST(OnlineMeetingPlaceTest, AServiceNamedAloneOrInASentenceIsNoPlace) {
  const std::pair<const char*, bool> cases[] = {
      {"Microsoft Teams Meeting", true},
      {"Zoom (link below)", true},
      {"Online.", true},
      {"This is a Google Meet web conference.", true},
      {"Join via zoom meeting", true},
      // A room named beside the service is a place.
      {"Main Hall (Teams meeting for remote folks)", false},
      {"Harbor Room Google Meet", false},
      {"Room 12 via Google Meet", false},
      {"Conference Room 4 / Teams", false},
      // One word of the table inside a sentence says nothing.
      {"Meet at the Hatch Shell", false},
      {"Teams lounge, 2nd floor", false},
  };
  for (const auto& [value, online] : cases) {
    EXPECT_EQ(namesOnlyAnOnlineMeeting(QString::fromUtf8(value)), online) << value;
  }
}

TEST(OnlineMeetingPlaceTest, ATextSpeaksOfAnOnlineMeetingByItsLinkOrWhatTheServiceSends) {
  // The last three cases use the services' words in their everyday sense, so they must not count
  // as online meetings.
  const std::pair<const char*, bool> cases[] = {
      {"Join: https://us02web.zoom.us/j/81234567890", true},
      {"https://meet.goto.com/482915637", true},
      {"I'll send a Teams invite shortly", true},
      {"Zoom link to follow", true},
      {"on the Google Meet call", true},
      {"Both teams meet at the field", false},
      {"zoom in on the map of the park", false},
      {"Call the office to reschedule", false},
  };
  // Each failure prints its text, so the failing sentence is named in the output.
  for (const auto& [text, online] : cases) {
    EXPECT_EQ(speaksOfAnOnlineMeeting(QString::fromUtf8(text)), online) << text;
  }
}

}  // namespace
}  // namespace quorbel
