/*
 * Tests the repair of links that text recognition misread. repairedLink mends look-alike
 * characters only where the host and the path's shape decide what a character must be, and digits
 * from a Meeting ID line can overrule the link's own. meetingIdDigits finds those digits among the
 * lines. withRepairedLinks applies both over whole lines, rejoins numeric IDs split by spaces and
 * joins a link wrapped onto the next line.
 */
#include "input/LinkRepair.h"

#include <gtest/gtest.h>

namespace quorbel {
namespace {

// Builds a line with the given text and box, confidence 0.9 and no words; most cases pass an empty
// box because only the text is compared.
RecognizedLine textLine(const char* text, QRect box) { return {QString::fromUtf8(text), box, 0.9f, {}}; }

// Traced from the cases: a zoom.us subdomain takes digits, so "usO2web" becomes "us02web" while
// "QkIx" after pwd= stays. Known hosts are respelled, "zoorn" and "200m" both giving "zoom". A
// Meeting ID line replaces disagreeing digits of an ID as long, 11 against 11, but a 9-digit link
// ID is kept. On a teams meet path a 7 turns into a question mark only when no question mark came
// before it, and on an unknown host the same text is kept.
TEST(LinkRepairTest, LookAlikesAreRepairedWhereTheLinksShapeDecides) {
  const struct {
    const char* read;
    const char* idLine;
    const char* repaired;
  } cases[] = {
      // Digits of the numbered subdomain and of the meeting ID; the password is kept as read.
      {"https://usO2web.zoom.us/j/839172640S1?pwd=QkIx", nullptr, "https://us02web.zoom.us/j/839172640S1?pwd=QkIx"},
      {"https://usO2web.zoom.us/j/8391726405l?pwd=QkIx", nullptr, "https://us02web.zoom.us/j/83917264051?pwd=QkIx"},
      {"https://us06web.zoorn.us/j/839 1726 4051", nullptr, "https://us06web.zoom.us/j/83917264051"},
      {"https://us0Sweb.200m.us/j/84410293377?pwd=bxIk", nullptr, "https://us05web.zoom.us/j/84410293377?pwd=bxIk"},
      {"https://usZ1web.zoom.us/j/84410293377", nullptr, "https://us21web.zoom.us/j/84410293377"},
      // The "Meeting ID" line decides digits that disagree.
      {"https://acme.zoom.us/j/83917264057", "83917264051", "https://acme.zoom.us/j/83917264051"},
      {"https://acme.zoom.us/j/839172640", "83917264051", "https://acme.zoom.us/j/839172640"},
      // Letters of known hosts and of a meeting code.
      {"https://teams.rnicrosoft.com/l/meetup-join/19%3a", nullptr, "https://teams.microsoft.com/l/meetup-join/19%3a"},
      {"https://meet.googIe.com/hqv-rnxbz-kte", nullptr, "https://meet.google.com/hqv-mxbz-kte"},
      {"https://meet.google.com/hqv-mxbz-k0e", nullptr, "https://meet.google.com/hqv-mxbz-koe"},
      {"https://northwind.webex.corn/meet/sre", nullptr, "https://northwind.webex.com/meet/sre"},
      {"https://teams.microsoft.com/I/meetup-join/19", nullptr, "https://teams.microsoft.com/l/meetup-join/19"},
      // A meeting's first parameter needs the question mark read as 7.
      {"https://teams.microsoft.com/meet/24598712365487p=Lk4vQz", nullptr,
       "https://teams.microsoft.com/meet/2459871236548?p=Lk4vQz"},
      {"https://teams.microsoft.com/l/meetup-join/19%3ameeting_NzA4/07context=%7b%22Tid%22", nullptr,
       "https://teams.microsoft.com/l/meetup-join/19%3ameeting_NzA4/0?context=%7b%22Tid%22"},
      {"https://teams.microsoft.com/l/meetup-join/19%3ameeting_NzA4/0?context=%7b%227context=", nullptr,
       "https://teams.microsoft.com/l/meetup-join/19%3ameeting_NzA4/0?context=%7b%227context="},
      {"https://teams.microsoft.com/meet/2459871236548?p=Lk47p=Q", nullptr,
       "https://teams.microsoft.com/meet/2459871236548?p=Lk47p=Q"},
      {"https://example.com/meet/24598712365487p=Lk4vQz", nullptr, "https://example.com/meet/24598712365487p=Lk4vQz"},
      // Unknown hosts and shapes that decide nothing are kept as read.
      {"https://examp1e.com/O1", nullptr, "https://examp1e.com/O1"},
      {"https://meet.google.com/lookup/abc", nullptr, "https://meet.google.com/lookup/abc"},
      {"https://notzoom.us/j/8O1", nullptr, "https://notzoom.us/j/8O1"},
      {"https://s2.example.com/5z", nullptr, "https://s2.example.com/5z"},
  };
  for (const auto& c : cases) {
    // A null idLine stands for a page without a Meeting ID line, so the link's own shape alone
    // decides.
    const std::optional<QString> id = c.idLine ? std::optional(QString::fromLatin1(c.idLine)) : std::nullopt;
    EXPECT_EQ(repairedLink(QString::fromLatin1(c.read), id), c.repaired) << c.read;
  }
}

// Each case expects the digits after "Meeting ID" or "Webinar ID" with the spaces dropped and O
// read as 0. An ID of two digits gives nothing, and the Passcode line is not taken in its place.
TEST(LinkRepairTest, MeetingIdLineGivesItsDigits) {
  EXPECT_EQ(meetingIdDigits({textLine("Join", {}), textLine("Meeting ID: 839 1726 4O51", {})}), "83917264051");
  EXPECT_EQ(meetingIdDigits({textLine("Webinar ID 912 4883 0152", {})}), "91248830152");
  EXPECT_EQ(meetingIdDigits({textLine("Meeting ID: 12", {}), textLine("Passcode: 552910", {})}), std::nullopt);
}

// The engine splits a long numeric ID of any link into groups and puts a
// space before its query; a count after a link keeps its space.
TEST(LinkRepairTest, NumericIdGroupsOfAnyLinkRejoin) {
  // Kept as read: "2026 10", "771208334 455 seats", "7712083 3445566778899", and a space before
  // the query of a non-numeric path. Rejoined: "7 718230466", and "245987 1236548 ?p=" with the
  // space before its query dropped.
  const struct {
    const char* read;
    const char* repaired;
  } cases[] = {
      {"https://events.gotowebinar.com/register/7 718230466", "https://events.gotowebinar.com/register/7718230466"},
      {"Join: https://teams.microsoft.com/meet/245987 1236548 ?p=Lk4vQz",
       "Join: https://teams.microsoft.com/meet/2459871236548?p=Lk4vQz"},
      {"https://us02web.zoom.us/j/8123456789 ?pwd=Ya8x", "https://us02web.zoom.us/j/8123456789?pwd=Ya8x"},
      {"https://example.com/e/2026 10", "https://example.com/e/2026 10"},
      {"https://example.com/r/771208334 455 seats", "https://example.com/r/771208334 455 seats"},
      {"https://example.com/r/7712083 3445566778899", "https://example.com/r/7712083 3445566778899"},
      {"https://example.com/about ?a=1", "https://example.com/about ?a=1"},
  };
  // One line in gives one line out here, so front() is the whole result.
  for (const auto& c : cases)
    EXPECT_EQ(withRepairedLinks({textLine(c.read, {})}).front().text, QString::fromUtf8(c.repaired)) << c.read;
}

TEST(LinkRepairTest, LinksInLinesAreRepairedAndWrappedLinksJoined) {
  const QList<RecognizedLine> lines = withRepairedLinks({
      textLine("Join: https://usO2web.zoom.us/j/839 17264051?pwd=Qk", {10, 10, 400, 20}),
      textLine("Meeting ID: 839 1726 4051", {10, 40, 200, 20}),
      textLine("https://teams.microsoft.com/l/meetup-join/19%3a", {10, 70, 400, 20}),
      textLine("meeting_NzA4YTk2/0?context=%7b", {10, 92, 300, 20}),
      textLine("https://example.org/about", {10, 130, 300, 20}),
      textLine("Thanks,", {10, 152, 60, 20}),
      textLine("Register: https://events. gotowebinar.com/register/77 today", {10, 180, 300, 20}),
      textLine("See www.example. org/page", {10, 210, 300, 20}),
      textLine("https://acme.zoom.us/j/912 4883 0152 and https://acme.zoom.us/j/91248830152 120 people",
               {10, 240, 300, 20}),
      textLine("https://meet.google.com/hqv- mxbz-kte", {10, 270, 300, 20}),
      textLine("https://teams.microsoft.com/l/meetup-join/0?context=%7b%22Tid%22%3a%227 2f9%22%7d to join",
               {10, 300, 300, 20}),
      textLine("https://example.org/?q=%20a 50% off", {10, 330, 300, 20}),
  });
  // Twelve lines go in and eleven come out: "meeting_NzA4YTk2/0?context=%7b" is joined to the
  // teams link above it, so each later line sits one index lower.
  ASSERT_EQ(lines.size(), 11);
  // The space inside the percent-encoded "%227 2f9" closes up, while "50% off" after the next link
  // keeps its words.
  EXPECT_EQ(lines[9].text, "https://teams.microsoft.com/l/meetup-join/0?context=%7b%22Tid%22%3a%2272f9%22%7d to join");
  EXPECT_EQ(lines[10].text, "https://example.org/?q=%20a 50% off");
  // Both links take the digits of the Meeting ID line given two lines apart, so that line reaches
  // every link in the list; "120 people" keeps its space.
  EXPECT_EQ(lines[7].text, "https://acme.zoom.us/j/83917264051 and https://acme.zoom.us/j/83917264051 120 people");
  EXPECT_EQ(lines[8].text, "https://meet.google.com/hqv-mxbz-kte");
  EXPECT_EQ(lines[5].text, "Register: https://events.gotowebinar.com/register/77 today");
  // A link without a scheme keeps the space after its dot, while the https link on the line above
  // closes "events. gotowebinar".
  EXPECT_EQ(lines[6].text, "See www.example. org/page");
  EXPECT_EQ(lines[0].text, "Join: https://us02web.zoom.us/j/83917264051?pwd=Qk");
  EXPECT_EQ(lines[2].text, "https://teams.microsoft.com/l/meetup-join/19%3ameeting_NzA4YTk2/0?context=%7b");
  // The joined box unites both lines: top 70 and bottom 92+20=112 give height 42, and the width
  // stays 400, the wider of the two.
  EXPECT_EQ(lines[2].box, QRect(10, 70, 400, 42));
  // A finished link is not joined to the "Thanks," line below it.
  EXPECT_EQ(lines[3].text, "https://example.org/about");
  EXPECT_EQ(lines[4].text, "Thanks,");
}

}  // namespace
}  // namespace quorbel
