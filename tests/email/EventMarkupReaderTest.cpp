/*
 * Checks that readEventMarkup finds one event in the schema.org markup of an HTML page, whether it
 * is given as a JSON-LD script or as microdata attributes, and that it returns nothing for broken
 * or unrelated markup. Times with an offset are expected as absolute instants and compared in UTC.
 * Date-only values are expected as whole days, and times without an offset as floating times.
 * Reservations come back as the event they book, with the booking flag set in every reservation
 * case except the one for an event. The helpers at and jsonLd build expected times and wrap JSON
 * in a page, so each input reads like a message body.
 */
#include "email/EventMarkupReader.h"

#include "core/InternetDateTime.h"

#include "QStringPrinting.h"

#include <gtest/gtest.h>

namespace quorbel {

using namespace Qt::StringLiterals;

namespace {

// Parses a timestamp and wraps it as an absolute stated time; the parse result is dereferenced
// without a check, so every literal passed here must be well formed.
StatedTime at(const char* internetDateTime) {
  return AbsoluteTime{*parseInternetDateTime(QString::fromLatin1(internetDateTime))};
}

// Puts the JSON inside an ld+json script in the head and follows it with a body, so the reader has
// to find the script among ordinary HTML.
QString jsonLd(const QString& json) {
  return u"<html><head><script type=\"application/ld+json\">"_s + json + u"</script></head><body>Hi</body></html>"_s;
}

TEST(EventMarkupReaderTest, ReadsAJsonLdEventWithItsPlace) {
  const auto event =
      readEventMarkup(jsonLd(uR"({
    "@context": "https://schema.org", "@type": "MusicEvent", "name": "Aurora Quartet & Friends",
    "startDate": "2026-04-18T19:30:00-04:00", "endDate": "2026-04-18T22:00:00-04:00",
    "location": {"@type": "Place", "name": "Harbor Hall",
                 "address": {"@type": "PostalAddress", "streetAddress": "12 Pier Rd",
                             "addressLocality": "Boston", "addressRegion": "MA", "postalCode": "02110"}},
    "url": "https://tickets.example.com/e/881"})"_s));
  ASSERT_TRUE(event);
  EXPECT_EQ(event->provenance, u"event markup"_s);
  EXPECT_EQ(event->title, u"Aurora Quartet & Friends"_s);
  // 19:30 at offset -04:00 is 23:30 UTC; the end, 22:00 at -04:00, crosses midnight to 02:00 UTC
  // on the next day.
  EXPECT_EQ(event->start, at("2026-04-18T23:30:00Z"));
  EXPECT_EQ(event->end, at("2026-04-19T02:00:00Z"));
  // The place name comes first, then street, locality and region joined by commas, with the postal
  // code after the region separated by a space only.
  EXPECT_EQ(event->location, u"Harbor Hall, 12 Pier Rd, Boston, MA 02110"_s);
  EXPECT_EQ(event->url, QUrl(u"https://tickets.example.com/e/881"_s));
}

TEST(EventMarkupReaderTest, ReadsReservationsAsTheEventsTheyBook) {
  struct Case {
    QString json;
    QString title;
    std::optional<StatedTime> start;
    std::optional<QString> location;
    bool booking = true;  // held, not attended
  };
  // The food reservation has no offset, so its start stays floating. The flight comes as a
  // one-element array; its title is built from airline code, flight number and both airports, and
  // 08:15 at -07:00 gives 15:15 UTC. The train sits in an @graph beside an unrelated organization,
  // so the reservation must be picked out of the graph. The date-only lodging check-in is a whole
  // day. The event reservation takes the event's own name, has no place and is not a booking.
  const Case cases[] = {
      {uR"({"@type":"FoodEstablishmentReservation","startTime":"2026-03-14T19:00",
           "reservationFor":{"@type":"FoodEstablishment","name":"Trattoria Lupa",
                             "address":"170 Thompson St, New York"}})"_s,
       u"Trattoria Lupa"_s, FloatingTime{QDate(2026, 3, 14), QTime(19, 0)},
       u"Trattoria Lupa, 170 Thompson St, New York"_s},
      {uR"([{"@type":"FlightReservation","reservationFor":{"@type":"Flight","flightNumber":"1234",
           "airline":{"@type":"Airline","iataCode":"UA"},
           "departureAirport":{"@type":"Airport","name":"San Francisco International","iataCode":"SFO"},
           "arrivalAirport":{"@type":"Airport","iataCode":"BOS"},
           "departureTime":"2026-05-02T08:15:00-07:00","arrivalTime":"2026-05-02T16:50:00-04:00"}}])"_s,
       u"Flight UA1234 San Francisco International to BOS"_s, at("2026-05-02T15:15:00Z"),
       u"San Francisco International"_s},
      {uR"({"@graph":[{"@type":"Organization","name":"x"},{"@type":"TrainReservation","reservationFor":{
           "@type":"TrainTrip","trainNumber":"ICE 597","departureStation":{"name":"Berlin Hbf"},
           "arrivalStation":{"name":"München Hbf"},"departureTime":"2026-06-01T09:29:00+02:00"}}]})"_s,
       u"Train ICE 597 Berlin Hbf to München Hbf"_s, at("2026-06-01T07:29:00Z"), u"Berlin Hbf"_s},
      {uR"({"@type":"LodgingReservation","checkinTime":"2026-07-10","checkoutTime":"2026-07-12",
           "reservationFor":{"@type":"LodgingBusiness","name":"Hotel Alpina"}})"_s,
       u"Hotel Alpina"_s, WholeDay{QDate(2026, 7, 10)}, u"Hotel Alpina"_s},
      {uR"({"@type":"EventReservation","reservationStatus":"http://schema.org/ReservationConfirmed",
           "reservationFor":{"@type":"Event","name":"City Marathon","startDate":"2026-10-04T07:00:00Z"}})"_s,
       u"City Marathon"_s, at("2026-10-04T07:00:00Z"), std::nullopt, false},
  };
  // Each failing expectation prints its JSON so the case can be told apart from the others.
  for (const Case& c : cases) {
    const auto event = readEventMarkup(jsonLd(c.json));
    ASSERT_TRUE(event) << c.json.toStdString();
    EXPECT_EQ(event->title, c.title);
    EXPECT_EQ(event->start, c.start) << c.json.toStdString();
    EXPECT_EQ(event->location, c.location);
    EXPECT_EQ(event->booking, c.booking) << c.json.toStdString();
  }
}

// The location is itself a Place item whose address is a further nested item, and the reader must
// fold the properties of both into the outer event's location text.
TEST(EventMarkupReaderTest, ReadsMicrodataWithNestedItems) {
  const QString html =
      uR"(<div itemscope itemtype="http://schema.org/Event">
      <h1 itemprop="name">Spring Open House at Caf&eacute; Nord</h1>
      <meta itemprop="startDate" content="2026-03-21T14:00:00+01:00">
      <time itemprop="endDate" datetime="2026-03-21T17:00:00+01:00">5 pm</time>
      <div itemprop="location" itemscope itemtype="https://schema.org/Place">
        <span itemprop="name">Caf&eacute; Nord</span>,
        <div itemprop="address" itemscope itemtype="https://schema.org/PostalAddress">
          <span itemprop="streetAddress">Nordstra&szlig;e 5</span> <span itemprop="addressLocality">Berlin</span>
        </div>
      </div>
      <a itemprop="url" href="https://nord.example/open-house?a=1&amp;b=2">Details</a>
    </div>)"_s;
  const auto event = readEventMarkup(html);
  ASSERT_TRUE(event);
  // Character references in element text are decoded. The start comes from a meta content
  // attribute, while the end comes from the time element's datetime attribute and not from its
  // visible text.
  EXPECT_EQ(event->title, u"Spring Open House at Caf\u00e9 Nord"_s);
  // 14:00 at +01:00 is 13:00 UTC.
  EXPECT_EQ(event->start, at("2026-03-21T13:00:00Z"));
  EXPECT_EQ(event->end, at("2026-03-21T16:00:00Z"));
  EXPECT_EQ(event->location, u"Caf\u00e9 Nord, Nordstra\u00dfe 5, Berlin"_s);
  // The &amp; in the href is decoded, so the query keeps a plain ampersand.
  EXPECT_EQ(event->url, QUrl(u"https://nord.example/open-house?a=1&b=2"_s));
}

TEST(EventMarkupReaderTest, OnlineAndCancelledEvents) {
  const auto event =
      readEventMarkup(jsonLd(uR"({"@type":"Event","name":"Webinar: Budgets",
      "startDate":"2026-03-25","eventStatus":"https://schema.org/EventCancelled",
      "location":{"@type":"VirtualLocation","url":"https://zoom.us/j/555"}})"_s));
  ASSERT_TRUE(event);
  // A start with a date and no time becomes a whole day.
  EXPECT_EQ(event->start, StatedTime(WholeDay{QDate(2026, 3, 25)}));
  // A virtual location yields no place text; its url becomes the event link instead.
  EXPECT_EQ(event->location, std::nullopt);
  EXPECT_EQ(event->url, QUrl(u"https://zoom.us/j/555"_s));
  // The EventCancelled status sets the cancelled flag while still returning the event.
  EXPECT_TRUE(event->cancelled);
}

// Every one of these inputs must yield no event: truncated JSON, a type that is not an event, an
// event buried under many nested arrays, microdata for a non-event item, and plain HTML without
// markup.
TEST(EventMarkupReaderTest, BrokenOrUnrelatedMarkupGivesNothingButLeavesTheRest) {
  for (const QString& html :
       {jsonLd(u"{\"@type\": \"Event\", \"name\": "_s), jsonLd(u"{\"@type\":\"Organization\"}"_s),
        jsonLd(u"[[[[[[[[[[[[[[[[[[[[[[{\"@type\":\"Event\"}]]]]]]]]]]]]]]]]]]]]]]"_s),
        u"<div itemscope itemtype=\"https://schema.org/Product\"><span itemprop=name>x"_s, u"<p>No markup</p>"_s}) {
    EXPECT_EQ(readEventMarkup(html), std::nullopt) << html.toStdString();
  }
  // Broken JSON-LD does not hide microdata beside it.
  const auto event = readEventMarkup(jsonLd(u"{oops"_s) +
                                     u"<div itemscope itemtype=\"https://schema.org/Event\">"
                                     "<span itemprop=\"name\">Kickoff</span>"
                                     "<meta itemprop=\"startDate\" content=\"2026-03-16T09:00\"></div>"_s);
  ASSERT_TRUE(event);
  EXPECT_EQ(event->title, u"Kickoff"_s);
  // The microdata start has no offset, so it stays a floating time.
  EXPECT_EQ(event->start, StatedTime(FloatingTime{QDate(2026, 3, 16), QTime(9, 0)}));
}

}  // namespace
}  // namespace quorbel
