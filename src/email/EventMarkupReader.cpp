/*
 * Finds the first schema.org event that an HTML part describes, in JSON-LD script blocks or in
 * microdata items, and turns it into a StatedEvent. readEventMarkup collects every JSON-LD block
 * through scanHtml, appends the microdata items, and passes them in that order to firstUseful.
 * firstUseful searches each value through lists and "@graph" down to a fixed depth. Reservation
 * types go through fromReservation, which reads trips, restaurants, lodging and car rentals in
 * their own way and reads any other booked object as an event; event types go through fromEvent.
 * Times and places come from timeOf and placeOf, and every event made here carries the
 * event-markup provenance.
 */
#include "email/EventMarkupReader.h"

#include "core/IcuRegex.h"
#include "email/HtmlTags.h"
#include "email/MicrodataItems.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace quorbel {

namespace {

// Bounds the walk through hostile JSON-LD: how deep nested values are searched
// for an event.
constexpr int maximumSearchDepth = 16;

// Event kinds that are not named "...Event".
const QStringList otherEventTypes{u"Festival"_qs, u"Hackathon"_qs, u"CourseInstance"_qs, u"EventSeries"_qs};

QString schemaType(const QString& type) { return type.section(u'/', -1).section(u':', -1); }

// "@type" may be one string or a list of them; when it is missing or of another kind, the result
// is an empty list.
QStringList typesOf(const QJsonObject& object) {
  const QJsonValue type = object.value(u"@type");
  QStringList types;
  if (type.isString()) types.append(schemaType(type.toString()));
  // toArray of a string gives an empty array, so this loop adds nothing when "@type" is a string;
  // a non-string entry in a list adds an empty type.
  for (const QJsonValue& entry : type.toArray()) types.append(schemaType(entry.toString()));
  return types;
}

// The suffix test accepts plain "Event" and every kind such as "MusicEvent"; the list adds the
// event kinds whose names lack the suffix.
bool isEventType(const QString& type) { return type.endsWith(u"Event") || otherEventTypes.contains(type); }

bool isReservationType(const QString& type) { return type.endsWith(u"Reservation"); }

// A property's value; of a list, its first entry.
QJsonValue property(const QJsonObject& object, QStringView name) {
  const QJsonValue value = object.value(name);
  if (!value.isArray()) return value;
  const QJsonArray list = value.toArray();
  // An empty list gives an undefined value, which text reads as empty.
  return list.isEmpty() ? QJsonValue() : list.first();
}

// Strings come back with runs of white space collapsed and the ends trimmed; a number is written
// by QString::number, so 123 gives "123"; objects, lists and booleans give empty text.
QString text(const QJsonValue& value) {
  if (value.isString()) return value.toString().simplified();
  if (value.isDouble()) return QString::number(value.toDouble());
  return {};
}

QString textProperty(const QJsonObject& object, QStringView name) { return text(property(object, name)); }

// Drops empty parts and any repeat of an earlier part, keeping the first order: {"Springfield",
// "", "Springfield", "62701"} gives "Springfield, 62701".
QString joined(const QStringList& parts) {
  QStringList kept;
  for (const QString& part : parts) {
    if (!part.isEmpty() && !kept.contains(part)) kept.append(part);
  }
  return kept.join(u", ");
}

// Region and postal code are joined with a space and then form the last part: street "Main St 1",
// locality "Springfield", region "IL", postal code "62701" give "Main St 1, Springfield, IL
// 62701". A value that is not an object is read as plain text.
QString addressText(const QJsonValue& address) {
  if (!address.isObject()) return text(address);
  const QJsonObject object = address.toObject();
  const QString region = joined({textProperty(object, u"addressRegion"), textProperty(object, u"postalCode")});
  return joined({textProperty(object, u"streetAddress"), textProperty(object, u"addressLocality"),
                 QString(region).replace(u", "_qs, u" "_qs)});
}

// placeOf fills at most one of the two fields.
struct Place {
  std::optional<QString> location;
  std::optional<EventLink> link;
};

// A Place, a PostalAddress, a VirtualLocation (its link) or plain text.
Place placeOf(const QJsonValue& value) {
  if (!value.isObject()) {
    const QString written = text(value);
    // Text that statedWebLink takes as a link, such as a meeting address, becomes the event's link
    // and not its location.
    if (const auto link = statedWebLink(written)) return {std::nullopt, link};
    return {written.isEmpty() ? std::nullopt : std::optional(written), std::nullopt};
  }
  const QJsonObject object = value.toObject();
  if (typesOf(object).contains(u"VirtualLocation"_qs))
    return {std::nullopt, statedWebLink(textProperty(object, u"url"))};
  if (typesOf(object).contains(u"PostalAddress"_qs)) return {addressText(object), std::nullopt};
  // A Place gives its name and then its address, so "Town Hall" with the address "Main St 1"
  // becomes "Town Hall, Main St 1".
  const QString location = joined({textProperty(object, u"name"), addressText(property(object, u"address"))});
  return {location.isEmpty() ? std::nullopt : std::optional(location), std::nullopt};
}

// Accepts a date, optionally followed by a time and a zone. A date alone gives a whole day, a time
// without a zone gives a floating time, and a zone gives an absolute instant. Seconds default to 0
// and any fraction of a second is dropped.
std::optional<StatedTime> timeOf(const QJsonValue& value) {
  // Compiled once; if compiling fails, no time is ever read.
  static const std::optional<IcuRegex> pattern = IcuRegex::compile(
      u"^(\\d{4})-(\\d{2})-(\\d{2})(?:[T ](\\d{2}):(\\d{2})(?::(\\d{2})(?:[.,]\\d+)?)?\\s*(Z|[+-]\\d{2}:?\\d{2})?)?$"_qs);
  const QString written = text(value);
  if (!pattern || written.isEmpty()) return std::nullopt;
  const std::optional<RegexMatch> match = pattern->firstMatch(written);
  if (!match) return std::nullopt;
  const auto number = [&](int group) { return match->groups[group].toInt(); };
  const QDate date(number(1), number(2), number(3));
  // Dates that do not exist, such as February 30, give nothing, and so do hours above 23.
  if (!date.isValid()) return std::nullopt;
  // A group start below 0 means the group did not take part in the match.
  if (match->groupStarts[4] < 0) return WholeDay{date};
  const QTime time(number(4), number(5), match->groupStarts[6] < 0 ? 0 : number(6));
  if (!time.isValid()) return std::nullopt;
  if (match->groupStarts[7] < 0) return FloatingTime{date, time};
  QString offset = match->groups[7];
  int secondsEast = 0;
  if (offset != u"Z") {
    offset.remove(u':');
    // With its colon removed, the offset reads "+HHMM", so "-05:30" gives -(5 * 3600 + 30 * 60) =
    // -19800 seconds.
    secondsEast = (offset.mid(1, 2).toInt() * 3600 + offset.mid(3, 2).toInt() * 60) * (offset[0] == u'-' ? -1 : 1);
  }
  const QDateTime utc(date, time, Qt::UTC);
  // The wall time is first read as UTC and then moved by the offset: 10:00 at "+02:00" has
  // secondsEast 7200 and gives 08:00 UTC.
  return AbsoluteTime{static_cast<Instant>(utc.toSecsSinceEpoch() - secondsEast)};
}

// The end is read only when the start could be read, so no event gets an end without a start.
void setTimes(StatedEvent& event, const QJsonValue& start, const QJsonValue& end) {
  event.start = timeOf(start);
  if (event.start) event.end = timeOf(end);
}

// The location is always replaced, and cleared when the place gives none; the link is replaced
// only when the place gives one, so a link set earlier stays.
void setPlace(StatedEvent& event, const QJsonValue& value) {
  const Place place = placeOf(value);
  event.location = place.location;
  if (place.link) event.url = place.link;
}

// The link of a virtual location comes before the event's own "url" property. The suffix test on
// eventStatus accepts both the full schema.org URL and the bare name.
StatedEvent fromEvent(const QJsonObject& object) {
  StatedEvent event;
  event.provenance = QString::fromUtf16(eventMarkupProvenance);
  event.title = textProperty(object, u"name");
  event.description = textProperty(object, u"description");
  setTimes(event, property(object, u"startDate"), property(object, u"endDate"));
  setPlace(event, property(object, u"location"));
  if (!event.url) event.url = statedWebLink(textProperty(object, u"url"));
  event.cancelled = textProperty(object, u"eventStatus").endsWith(u"EventCancelled");
  return event;
}

// An object gives its "name"; any other value is read as plain text.
QString nameOf(const QJsonValue& value) {
  return value.isObject() ? textProperty(value.toObject(), u"name") : text(value);
}

// A place of a trip: its name, else its code.
QString stopName(const QJsonValue& value) {
  if (!value.isObject()) return text(value);
  const QJsonObject object = value.toObject();
  const QString name = textProperty(object, u"name");
  return name.isEmpty() ? textProperty(object, u"iataCode") : name;
}

// The route is added only when both ends are known: "Flight", "AB123", "X" and "Y" give "Flight
// AB123 X to Y", and without "Y" the title is just "Flight AB123".
QString tripTitle(const QString& kind, const QString& number, const QString& from, const QString& to) {
  QString title = number.isEmpty() ? kind : kind + u' ' + number;
  if (!from.isEmpty() && !to.isEmpty()) title += u' ' + from + u" to "_qs + to;
  return title;
}

// Only FlightReservation, TrainReservation and BusReservation reach this function; every type
// other than the flight is read as a train or a bus. The property names are chosen by kind, such
// as "trainNumber" against "busNumber".
StatedEvent fromTrip(const QString& type, const QJsonObject& trip) {
  StatedEvent event;
  event.provenance = QString::fromUtf16(eventMarkupProvenance);
  if (type == u"FlightReservation") {
    const QJsonObject airline = property(trip, u"airline").toObject();
    // The airline's code and the number are joined without a space: "AB" and "123" give "AB123".
    const QString number = textProperty(airline, u"iataCode") + textProperty(trip, u"flightNumber");
    event.title = tripTitle(u"Flight"_qs, number, stopName(property(trip, u"departureAirport")),
                            stopName(property(trip, u"arrivalAirport")));
    event.location = stopName(property(trip, u"departureAirport"));
  } else {
    const bool train = type == u"TrainReservation";
    const QString prefix = train ? u"train"_qs : u"bus"_qs;
    const QString from = stopName(property(trip, train ? u"departureStation" : u"departureBusStop"));
    event.title = tripTitle(train ? u"Train"_qs : u"Bus"_qs, textProperty(trip, prefix + u"Number"_qs), from,
                            stopName(property(trip, train ? u"arrivalStation" : u"arrivalBusStop")));
    event.location = from;
  }
  // Both branches set the location, so the dereference is valid; an empty stop name leaves the
  // event without a location.
  if (event.location->isEmpty()) event.location.reset();
  setTimes(event, property(trip, u"departureTime"), property(trip, u"arrivalTime"));
  return event;
}

// When the reservation is neither a trip, a restaurant, lodging nor a car rental, it is read as
// the event it books, provided "reservationFor" is an object. Otherwise nothing is returned, and
// search goes on with the object's next type.
std::optional<StatedEvent> fromReservation(const QString& type, const QJsonObject& reservation) {
  const QJsonValue booked = property(reservation, u"reservationFor");
  const QJsonObject target = booked.toObject();
  const bool cancelled = textProperty(reservation, u"reservationStatus").endsWith(u"ReservationCancelled");
  StatedEvent event;
  event.provenance = QString::fromUtf16(eventMarkupProvenance);
  if (type == u"FlightReservation" || type == u"TrainReservation" || type == u"BusReservation") {
    // This replaces the whole event; fromTrip sets the provenance again itself.
    event = fromTrip(type, target);
  } else if (type == u"FoodEstablishmentReservation") {
    event.title = nameOf(booked);
    setPlace(event, booked);
    setTimes(event, property(reservation, u"startTime"), property(reservation, u"endTime"));
  } else if (type == u"LodgingReservation") {
    event.title = nameOf(booked);
    setPlace(event, booked);
    setTimes(event, property(reservation, u"checkinTime"), property(reservation, u"checkoutTime"));
  } else if (type == u"RentalCarReservation") {
    event.title = joined({u"Car rental"_qs, nameOf(property(reservation, u"provider"))}).replace(u", "_qs, u" "_qs);
    setPlace(event, property(reservation, u"pickupLocation"));
    setTimes(event, property(reservation, u"pickupTime"), property(reservation, u"dropoffTime"));
  } else if (booked.isObject()) {
    event = fromEvent(target);
  } else {
    return std::nullopt;
  }
  // Only an event is attended; a table, room, trip or car is held.
  event.booking = std::ranges::none_of(typesOf(target), isEventType);
  // Either the booked event's own status or the reservation's status marks the event cancelled.
  event.cancelled = event.cancelled || cancelled;
  return event;
}

// The depth grows with each list and "@graph" entered; once it is above 16, the search stops.
// Other nested properties are never searched.
std::optional<StatedEvent> search(const QJsonValue& value, int depth) {
  if (depth > maximumSearchDepth) return std::nullopt;
  if (value.isArray()) {
    for (const QJsonValue& entry : value.toArray()) {
      if (auto event = search(entry, depth + 1)) return event;
    }
    return std::nullopt;
  }
  if (!value.isObject()) return std::nullopt;
  const QJsonObject object = value.toObject();
  // Types are tried in their listed order. A reservation type that gives nothing falls through to
  // the event test and then to the next type.
  for (const QString& type : typesOf(object)) {
    if (isReservationType(type)) {
      if (auto event = fromReservation(type, object)) return event;
    }
    if (isEventType(type)) return fromEvent(object);
  }
  if (object.contains(u"@graph")) return search(object.value(u"@graph"), depth + 1);
  return std::nullopt;
}

// Events without a start are kept only when nothing better follows.
std::optional<StatedEvent> firstUseful(const QList<QJsonValue>& values) {
  std::optional<StatedEvent> fallback;
  for (const QJsonValue& value : values) {
    std::optional<StatedEvent> event = search(value, 0);
    if (!event) continue;
    if (event->start) return event;
    if (!fallback) fallback = std::move(event);
  }
  return fallback;
}

// A script start tag whose type is application/ld+json (ignoring case and surrounding space) marks
// the next token. scanHtml hands over the script's raw content as that token, and any other token
// clears the mark. Text that does not parse, or that holds only a bare scalar, is dropped.
QList<QJsonValue> jsonLdBlocks(const QString& html) {
  QList<QJsonValue> blocks;
  bool inJsonLd = false;
  scanHtml(html, [&](const HtmlToken& token) {
    if (const auto* start = std::get_if<HtmlStartTag>(&token)) {
      inJsonLd =
          start->name == u"script" &&
          start->attributes.value(u"type"_qs).trimmed().compare(u"application/ld+json", Qt::CaseInsensitive) == 0;
    } else if (const auto* content = std::get_if<HtmlText>(&token); content && inJsonLd) {
      const QJsonDocument document = QJsonDocument::fromJson(content->text.trimmed().toUtf8());
      if (document.isObject()) blocks.append(document.object());
      if (document.isArray()) blocks.append(document.array());
      inJsonLd = false;
    } else {
      inJsonLd = false;
    }
    // The scan never stops early, so every block in the part is collected.
    return true;
  });
  return blocks;
}

}  // namespace

// One value is searched in the same way as a single block.
std::optional<StatedEvent> eventFromStructuredData(const QJsonValue& data) { return firstUseful({data}); }

std::optional<StatedEvent> readEventMarkup(const QString& html) {
  // HTML with neither marker cannot hold either form, so the scan over the part is skipped.
  if (!html.contains(u"ld+json", Qt::CaseInsensitive) && !html.contains(u"itemscope", Qt::CaseInsensitive)) {
    return std::nullopt;
  }
  // JSON-LD blocks come before microdata items, so between equally useful events, the JSON-LD one
  // wins.
  QList<QJsonValue> values = jsonLdBlocks(html);
  for (const QJsonValue& item : microdataItems(html)) values.append(item);
  return firstUseful(values);
}

}  // namespace quorbel
