#include "core/EventLinkSelection.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace quorbel {
namespace {

QUrl url(const char* text) { return QUrl(QString::fromUtf8(text)); }

TEST(EventLinkSelectionTest, MeetingLinkBeatsFooterLinkShownFirst) {
  const QString text = QStringLiteral(
      "View in browser: https://news.example.com/v/1\n"
      "Weekly sync\n"
      "Microsoft Teams meeting https://teams.microsoft.com/l/meetup-join/abc\n");
  const QList<QUrl> links{url("https://news.example.com/v/1"), url("https://teams.microsoft.com/l/meetup-join/abc")};
  EXPECT_EQ(linkScore(links[0], text), 60 + 25 - 80);  // "teams" and "meeting" are within 300 characters
  EXPECT_EQ(linkScore(links[1], text), 120 + 60 + 35 + 25);
  EXPECT_EQ(selectEventLink(links, text), links[1]);
}

TEST(EventLinkSelectionTest, ScoresEachTableOnce) {
  struct Case {
    const char* link;
    const char* text;
    int score;
  };
  const Case cases[] = {
      // A meeting host that carries a footer word in its query still loses 80.
      {"https://zoom.us/j/1?unsubscribe=1", "", 120 + 60 + 35 - 80},
      // Slash-terminated entries need a path after the host; the keyword still counts.
      {"https://acme.zoom.us?pwd=1", "", 60},
      {"https://acme.zoom.us/j/1", "", 120 + 60 + 35},
      // The government Zoom and 8x8 hosts.
      {"https://zoomgov.com/j/9", "", 120 + 60 + 35},
      {"https://8x8.vc/company/room", "", 120},
      // Context reaches 300 characters, the footer line only its own line.
      {"https://example.com/a", "join us\nhttps://example.com/a\nunsubscribe", 25},
      {"https://example.com/a", "https://example.com/a unsubscribe", -80},
      // A carriage return before a line feed does not end the line.
      {"https://example.com/a", "https://example.com/a\r\nunsubscribe", -80},
      // A link that does not occur in the text has no context.
      {"https://example.com/meeting", "join the meeting at example.com/meeting", 35},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(linkScore(url(c.link), QString::fromUtf8(c.text)), c.score) << c.link << " in " << c.text;
  }
}

TEST(EventLinkSelectionTest, ContextIsCountedInUserPerceivedCharacters) {
  const QUrl link = url("https://example.com/x");
  // Accented letters of two code units each: "join" ends up 300 or 301 characters before the link.
  const auto textWith = [&](int accents) {
    return QStringLiteral("join") + QStringLiteral("e\u0301").repeated(accents) + link.toString();
  };
  EXPECT_TRUE(linkContext(link, textWith(296)).startsWith(u"join"));
  EXPECT_EQ(linkScore(link, textWith(296)), 25);
  EXPECT_TRUE(linkContext(link, textWith(297)).startsWith(u"oin"));
  EXPECT_EQ(linkScore(link, textWith(297)), 0);
  EXPECT_EQ(linkContext(link, link.toString() + QStringLiteral("x").repeated(301)),
            link.toString() + QStringLiteral("x").repeated(300));
  EXPECT_EQ(linkContext(link, QStringLiteral("no link here")), QString());
}

TEST(EventLinkSelectionTest, FindsPercentEscapedLinksThroughTheirDecodedForm) {
  const QUrl link = QUrl(QStringLiteral("https://example.com/caf%C3%A9"));
  const QString text = QString::fromUtf8("Join us: https://example.com/caf\u00e9\nfooter");
  EXPECT_EQ(linkLine(link, text), QString::fromUtf8("join us: https://example.com/caf\u00e9"));
  EXPECT_EQ(linkScore(link, text), 25);
}

TEST(EventLinkSelectionTest, EqualScoresKeepTheEarlierLink) {
  const QList<QUrl> links{url("https://a.example.com/"), url("https://b.example.com/")};
  EXPECT_EQ(selectEventLink(links, QString()), links[0]);
}

TEST(EventLinkSelectionTest, FallsBackToTheFirstLinkOfAnyScheme) {
  const QUrl mail = url("mailto:anna@example.com");
  EXPECT_EQ(selectEventLink({mail, url("ftp://example.com/f")}, QString()), mail);
  EXPECT_EQ(selectEventLink({}, QStringLiteral("text")), std::nullopt);
  // A web link that only a footer would carry is no event's link.
  const QUrl footer = url("https://example.com/unsubscribe");
  EXPECT_EQ(selectEventLink({mail, footer}, QString()), std::nullopt);
  EXPECT_EQ(selectEventLink({url("https://example.com/a")}, QString()), url("https://example.com/a"));
  EXPECT_EQ(selectEventLink({url("HTTPS://EXAMPLE.COM/")}, QString()), url("https://example.com/"));
}

TEST(EventLinkSelectionTest, MeetingTablesHaveTheirFixedSizes) {
  EXPECT_EQ(meetingHosts().size(), 15);
  EXPECT_EQ(meetingKeywords().size(), 13);
  for (const QString& host : meetingHosts()) EXPECT_EQ(host, host.toLower());
}

}  // namespace
}  // namespace quorbel

namespace quorbel {
namespace {

TEST(EventLinkSelectionTest, EventPageBeatsViewOnlineLink) {
  const QString text = QStringLiteral(
      "View this email online: https://news.example.org/v/42\n"
      "Spring fair, Saturday\n"
      "Get your tickets: https://tickets.example.org/spring-fair\n");
  const QList<QUrl> links{url("https://news.example.org/v/42"), url("https://tickets.example.org/spring-fair")};
  EXPECT_EQ(selectEventLink(links, text), links[1]);
}

// Each text offers the event's link among links for other purposes; the
// expected link is the event's, or none when only other purposes are offered.
TEST(EventLinkSelectionTest, LinksForOtherPurposesAreNotTheEventsLink) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      // Cancelling a registration and calendar files beside the webinar's join link.
      {"Webinar: Forecasting\nJoin: https://acme.zoom.us/w/933?tk=Rk9\n"
       "Add to calendar: https://acme.zoom.us/webinar/tZw/ics?icsToken=98ty\n"
       "Cancel: https://acme.zoom.us/webinar/register/cancel?tk=Rk9",
       "https://acme.zoom.us/w/933?tk=Rk9"},
      {"Dental exam, March 24\nAdd to Google Calendar: "
       "https://calendar.google.com/calendar/render?action=TEMPLATE&text=Exam\n"
       "Manage appointment: https://book.example.com/appointments/88?token=Yk",
       "https://book.example.com/appointments/88?token=Yk"},
      // Pictures, maps, payments and chores.
      {"https://cdn.example.com/img/logo.png\nOpen house Sunday\nhttps://realty.example.com/listings/77",
       "https://realty.example.com/listings/77"},
      {"Party at Ana's, Saturday 7pm\nChip in for the gift: https://www.venmo.example.com/u/lauren", nullptr},
      {"Conference, April 15\nView map https://www.google.com/maps/search/Convention+Center\n"
       "Invitation from Google Calendar: https://calendar.google.com/calendar/",
       nullptr},
      {"Your talk is accepted.\nPlease upload your slides via https://devnorth.example.org/speakers/portal", nullptr},
      // A guest list of the calendar program is not the event's page; a shared event's view is.
      {"Team retro\nView all guest info https://calendar.google.com/calendar/event?action=VIEW&eid=M3Q", nullptr},
      {"Alex shared an event with you\nView event: https://calendar.example.com/item/AQM?shared=1\n"
       "Add to my calendar: https://calendar.example.com/addevent?id=AQM",
       "https://calendar.example.com/item/AQM?shared=1"},
  };
  for (const Case& c : cases) {
    const QString text = QString::fromUtf8(c.text);
    QList<QUrl> links;
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s")))) {
      if (word.startsWith(u"https://")) links.append(QUrl(word));
    }
    const std::optional<QUrl> expected = c.expected ? std::optional(url(c.expected)) : std::nullopt;
    EXPECT_EQ(selectEventLink(links, text), expected) << c.text;
  }
}

// Campaign parameters such as "utm_source=newsletter" say how the link was sent:
// the registration page stays the event's page.
TEST(EventLinkSelectionTest, CampaignParametersAreNoFooterWords) {
  const QString text = QStringLiteral(
      "View this email in your browser: https://go.example.com/webmail/718\n"
      "Save my seat: https://example.com/webinars/costs/register?utm_source=newsletter&utm_medium=email\n"
      "read more: https://go.example.com/e3t/Ctc/VVR9\n");
  const QList<QUrl> links{url("https://go.example.com/webmail/718"),
                          url("https://example.com/webinars/costs/register?utm_source=newsletter&utm_medium=email"),
                          url("https://go.example.com/e3t/Ctc/VVR9")};
  EXPECT_EQ(selectEventLink(links, text), links[1]);
  EXPECT_EQ(linkScore(url("https://example.com/a?utm_campaign=newsletter"), QString()), 0);
  EXPECT_EQ(linkScore(url("https://example.com/newsletter?utm_campaign=x"), QString()), -80);
}

TEST(EventLinkSelectionTest, SenderAndRecipientAddressesAreNotTheLink) {
  const QList<QUrl> links{url("mailto:ana@example.org"), url("mailto:rsvp@example.org")};
  EXPECT_EQ(selectEventLink(links, QStringLiteral("From: Ana <ana@example.org>\nRSVP to rsvp@example.org")), links[1]);
  EXPECT_EQ(selectEventLink({links[0]}, QStringLiteral("> On Monday, ana@example.org wrote:\n> lunch?")), std::nullopt);
  // An address for questions is the organiser's desk; a lone address otherwise stays the link.
  EXPECT_EQ(selectEventLink({links[1]}, QStringLiteral("Questions? rsvp@example.org")), std::nullopt);
  EXPECT_EQ(selectEventLink({links[1]}, QStringLiteral("Contact us at rsvp@example.org")), std::nullopt);
  EXPECT_EQ(selectEventLink({links[1]}, QStringLiteral("Reply to rsvp@example.org by Friday")), links[1]);
}

}  // namespace
}  // namespace quorbel
