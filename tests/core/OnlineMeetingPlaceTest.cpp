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

}  // namespace
}  // namespace quorbel
