/*
 * Reads the event of an iCalendar text with libical. The parsed tree is owned by a unique_ptr that
 * frees it when readCalendarPart returns, so every pointer taken from it is borrowed. firstEvent
 * picks the VEVENT, and timeOf turns DTSTART and DTEND into a whole day, an absolute instant or a
 * floating time. endFromDuration fills the end when no DTEND is readable. The link is chosen in a
 * fixed order: a meeting property, a known meeting link in the description, a location that is
 * itself a link, then the URL property.
 */
#include "email/CalendarPartReader.h"

#include "core/EventLinkSelection.h"
#include "core/IcuRegex.h"
#include "core/OnlineMeetingPlace.h"
#include "email/CalendarTimeZone.h"

#include <libical/ical.h>

#include <QDateTime>

#include <memory>

namespace quorbel {

namespace {

struct ComponentDeleter {
  void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};

// Properties in which calendar programs give the online meeting's address,
// in the order they are trusted.
constexpr const char* meetingLinkProperties[] = {"X-MICROSOFT-SKYPETEAMSMEETINGURL", "X-GOOGLE-CONFERENCE",
                                                 "CONFERENCE"};

// Every text read from libical goes through here, so titles and locations come out trimmed; a null
// value, as from a missing SUMMARY, gives an empty string.
QString textOf(const char* value) { return QString::fromUtf8(value).trimmed(); }

// "Room 4; Microsoft Teams Meeting": the rooms stay, a meeting service is no place.
QString withoutMeetingServices(const QString& location) {
  // Empty pieces fall away, so "A;; B " becomes "A; B". The result is empty when every piece is
  // dropped, and nonEmpty then turns that into no location.
  QStringList places;
  for (const QString& part : location.split(u';')) {
    const QString place = part.trimmed();
    if (!place.isEmpty() && !namesOnlyAnOnlineMeeting(place)) places.append(place);
  }
  return places.join(u"; ");
}

std::optional<QString> nonEmpty(const QString& text) {
  if (text.isEmpty()) return std::nullopt;
  return text;
}

// The root is the event when the text is a bare VEVENT. Otherwise only the root's direct VEVENT
// children are searched: the first without RECURRENCE-ID wins, the first VEVENT is taken when all
// are exceptions, and nullptr means there is none.
icalcomponent* firstEvent(icalcomponent* root) {
  if (icalcomponent_isa(root) == ICAL_VEVENT_COMPONENT) return root;
  icalcomponent* first = nullptr;
  for (icalcomponent* event = icalcomponent_get_first_component(root, ICAL_VEVENT_COMPONENT); event != nullptr;
       event = icalcomponent_get_next_component(root, ICAL_VEVENT_COMPONENT)) {
    if (first == nullptr) first = event;
    if (icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY) == nullptr) return event;
  }
  return first;
}

std::optional<QString> tzidOf(icalproperty* property) {
  icalparameter* tzid = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
  if (tzid == nullptr) return std::nullopt;
  return nonEmpty(textOf(icalparameter_get_tzid(tzid)));
}

struct ReadTime {
  StatedTime time;
  std::optional<QString> zone;
};

// A DTSTART or DTEND: a date, a UTC time, a time in a zone the system knows by
// the TZID, one in the message's own VTIMEZONE, or a floating time.
std::optional<ReadTime> timeOf(icalcomponent* event, icalproperty_kind kind) {
  icalproperty* property = icalcomponent_get_first_property(event, kind);
  if (property == nullptr) return std::nullopt;
  // Read with the event as context, so that libical can attach the zone its TZID names to
  // time.zone, which the fallback below uses.
  const icaltimetype time = icalproperty_get_datetime_with_component(property, event);
  if (icaltime_is_null_time(time) || !icaltime_is_valid_time(time)) return std::nullopt;
  const QDate date(time.year, time.month, time.day);
  if (!date.isValid()) return std::nullopt;
  const std::optional<QString> tzid = tzidOf(property);
  // Found before the date branch, so that a whole-day start still reports the zone its TZID names.
  const std::optional<QString> zone = tzid ? ianaTimeZone(*tzid) : std::nullopt;
  if (icaltime_is_date(time)) return ReadTime{WholeDay{date}, zone};
  const QTime wallClock(time.hour, time.minute, time.second);
  if (!wallClock.isValid()) return std::nullopt;
  if (icaltime_is_utc(time)) return ReadTime{AbsoluteTime{static_cast<Instant>(icaltime_as_timet(time))}, zone};
  // A TZID the system can place wins over libical's own zone. When instantOf gives nothing, the
  // zone libical attached is tried, and only then is the time left floating without a zone.
  if (zone) {
    if (const auto instant = instantOf(FloatingTime{date, wallClock}, *zone))
      return ReadTime{AbsoluteTime{*instant}, zone};
  }
  if (time.zone != nullptr) {
    return ReadTime{AbsoluteTime{static_cast<Instant>(icaltime_as_timet_with_zone(time, time.zone))}, std::nullopt};
  }
  return ReadTime{FloatingTime{date, wallClock}, std::nullopt};
}

// An end from DTSTART and DURATION, for events that give no DTEND.
std::optional<StatedTime> endFromDuration(icalcomponent* event, const StatedTime& start) {
  icalproperty* property = icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY);
  if (property == nullptr) return std::nullopt;
  const icaldurationtype duration = icalproperty_get_duration(property);
  // A bad or negative duration leaves the event without an end. Whole days advance by complete
  // days only: P1D and PT36H both add one day, while PT12H adds none.
  if (icaldurationtype_is_bad_duration(duration) || duration.is_neg) return std::nullopt;
  const qint64 seconds = icaldurationtype_as_int(duration);
  if (const auto* absolute = std::get_if<AbsoluteTime>(&start)) return AbsoluteTime{absolute->instant + seconds};
  if (const auto* day = std::get_if<WholeDay>(&start)) return WholeDay{day->date.addDays(seconds / 86'400)};
  const auto& floating = std::get<FloatingTime>(start);
  // Counted in UTC so that no daylight saving shift moves the end: 23:30 plus PT1H gives 00:30 on
  // the next date.
  const QDateTime end = QDateTime(floating.date, floating.time, Qt::UTC).addSecs(seconds);
  return FloatingTime{end.date(), end.time()};
}

std::optional<QString> propertyValue(icalcomponent* event, const char* name) {
  for (icalproperty* property = icalcomponent_get_first_property(event, ICAL_ANY_PROPERTY); property != nullptr;
       property = icalcomponent_get_next_property(event, ICAL_ANY_PROPERTY)) {
    if (qstrcmp(icalproperty_get_property_name(property), name) != 0) continue;
    if (const char* value = icalproperty_get_value_as_string(property)) return textOf(value);
  }
  return std::nullopt;
}

// The meeting's address from the programs' own properties, else the first
// meeting service link in the description.
std::optional<EventLink> meetingLink(icalcomponent* event, const QString& description) {
  // The array's order is the trust order; a property whose value is no web link moves on to the
  // next name.
  for (const char* name : meetingLinkProperties) {
    if (const auto value = propertyValue(event, name)) {
      if (const auto link = statedWebLink(*value)) return link;
    }
  }
  // Compiled once; if compiling fails, the description is not searched. A match stops at white
  // space, angle brackets and double quotes, and only links that isKnownMeetingLink accepts count.
  static const std::optional<IcuRegex> webLinkPattern = IcuRegex::compile(QStringLiteral("https?://[^\\s<>\"]+"));
  if (!webLinkPattern) return std::nullopt;
  for (const RegexMatch& match : webLinkPattern->matches(description)) {
    const auto link = statedWebLink(match.text);
    if (link && isKnownMeetingLink(link->url())) return link;
  }
  return std::nullopt;
}

}  // namespace

std::optional<StatedEvent> readCalendarPart(const QByteArray& icalendarText) {
  const std::unique_ptr<icalcomponent, ComponentDeleter> root(icalparser_parse_string(icalendarText.constData()));
  if (!root) return std::nullopt;
  icalcomponent* event = firstEvent(root.get());
  if (event == nullptr) return std::nullopt;

  StatedEvent stated;
  stated.provenance = QString::fromUtf16(calendarInvitationProvenance);
  stated.title = textOf(icalcomponent_get_summary(event));
  stated.description = QString::fromUtf8(icalcomponent_get_description(event));
  // Without a readable DTSTART the event has no start, end or zone, and the zone always comes from
  // the start, never from the end.
  if (const std::optional<ReadTime> start = timeOf(event, ICAL_DTSTART_PROPERTY)) {
    stated.start = start->time;
    stated.timeZone = start->zone;
    if (const std::optional<ReadTime> end = timeOf(event, ICAL_DTEND_PROPERTY)) {
      stated.end = end->time;
    } else {
      stated.end = endFromDuration(event, start->time);
    }
  }
  const QString location = textOf(icalcomponent_get_location(event));
  const std::optional<EventLink> locationLink = statedWebLink(location);
  // A meeting address written as the location is the link, not a place.
  if (!locationLink) stated.location = nonEmpty(withoutMeetingServices(location));
  stated.url = meetingLink(event, stated.description);
  // A location link serves only when no meeting link was found, and the URL property only after
  // both.
  if (!stated.url && locationLink) stated.url = locationLink;
  if (!stated.url) {
    if (icalproperty* url = icalcomponent_get_first_property(event, ICAL_URL_PROPERTY)) {
      stated.url = statedWebLink(textOf(icalproperty_get_url(url)));
    }
  }
  stated.cancelled = icalcomponent_get_method(root.get()) == ICAL_METHOD_CANCEL ||
                     icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED;
  return stated;
}

}  // namespace quorbel
