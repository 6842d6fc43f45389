/*
 * Checks the pure link rules through tables of cases: which links count as known meeting links,
 * which inner link a wrapping query yields, and which hosts count as link shorteners. Each failing
 * row prints its link.
 */
#include "core/EventLinkSelection.h"
#include "links/MeetingLinkRules.h"

#include <gtest/gtest.h>

namespace quorbel {
namespace {

QUrl link(const char* text) { return QUrl(QString::fromUtf8(text)); }

TEST(MeetingLinkRulesTest, KnownMeetingLinksNameAMeetingHostAnywhereInTheLink) {
  // Matching ignores case (the Teams row), can find the host inside an encoded query value, and
  // rejects non-web schemes such as ftp.
  const struct {
    const char* link;
    bool known;
  } cases[] = {
      {"https://us02web.zoom.us/j/123", true},
      {"HTTPS://Teams.Microsoft.com/l/meetup-join/x", true},
      {"https://gw.example/?r=https%3A%2F%2Fmeet.google.com%2Fabc", true},
      {"https://zoom.us?pwd=1", false},  // the Zoom entry wants a path after the host
      {"https://example.com/zoom", false},
      {"ftp://zoom.us/j/1", false},
  };
  for (const auto& entry : cases) EXPECT_EQ(isKnownMeetingLink(link(entry.link)), entry.known) << entry.link;
}

// The parameter name is matched regardless of case, and values holding no meeting link are
// skipped. The first value that holds one wins even when a later one also does, and a parameter
// named q is not read.
TEST(MeetingLinkRulesTest, EmbeddedLinksComeFromTheFirstRedirectItemHoldingAMeetingLink) {
  const struct {
    const char* link;
    std::optional<const char*> inner;
  } cases[] = {
      {"https://gw.example/?URL=https%3A%2F%2Fzoom.us%2Fj%2F1", "https://zoom.us/j/1"},
      {"https://gw.example/?link=&u=https%3A%2F%2Fexample.com%2F&redirectUrl=https%3A%2F%2Fwebex.com%2Fmeet%2Fa&"
       "target=https%3A%2F%2Fzoom.us%2Fj%2F2",
       "https://webex.com/meet/a"},
      {"https://gw.example/?q=https%3A%2F%2Fzoom.us%2Fj%2F1", std::nullopt},
      {"https://gw.example/?url=zoom.us%2Fj%2F1", std::nullopt},              // no scheme: no web link
      {"https://gw.example/?url=https://whereby.com/room%zz", std::nullopt},  // not a valid link
      {"https://gw.example/", std::nullopt},
  };
  for (const auto& entry : cases) {
    const std::optional<QUrl> expected = entry.inner ? std::optional(link(*entry.inner)) : std::nullopt;
    EXPECT_EQ(embeddedMeetingLink(link(entry.link)), expected) << entry.link;
  }
}

TEST(MeetingLinkRulesTest, ShortenedLinksMatchTheWholeHostBesidesWww) {
  EXPECT_TRUE(isShortenedLink(link("https://bit.ly/abc")));
  EXPECT_TRUE(isShortenedLink(link("http://WWW.TinyURL.com/x")));
  EXPECT_FALSE(isShortenedLink(link("https://go.bit.ly/abc")));
  EXPECT_FALSE(isShortenedLink(link("https://bit.ly.example.com/abc")));
}

}  // namespace
}  // namespace quorbel
