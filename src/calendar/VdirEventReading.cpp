#include "calendar/VdirEventReading.h"

#include "core/TimeZones.h"

#include <libical/ical.h>

#include <memory>
#include <set>

namespace quorbel {

namespace {

constexpr Instant secondsPerDay = 86'400;
// Bounds the walk through one rule, so a rule of every second since long ago
// cannot stall a query.
constexpr int maximumOccurrences = 100'000;

struct ComponentDeleter {
  void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};

struct IteratorDeleter {
  void operator()(icalrecur_iterator* iterator) const { icalrecur_iterator_free(iterator); }
};

struct Reading {
  const StoreCalendar& calendar;
  Instant windowStart;
  Instant windowEnd;
  icaltimezone* localZone;
  QString localZoneName;
  // UID and instant of each occurrence that a component of its own replaces.
  std::set<std::pair<QString, Instant>> replaced;
};

std::optional<Instant> instantOf(icaltimetype time, const Reading& reading) {
  if (icaltime_is_null_time(time)) return std::nullopt;
  const icaltimezone* zone = time.zone;
  if (icaltime_is_date(time) || zone == nullptr) zone = reading.localZone;
  return static_cast<Instant>(icaltime_as_timet_with_zone(time, zone));
}

QString textOf(const char* value) { return QString::fromUtf8(value); }

std::optional<QString> optionalText(const char* value) {
  if (value == nullptr) return std::nullopt;
  return QString::fromUtf8(value);
}

QString zoneNameOf(icaltimetype time, const Reading& reading) {
  if (icaltime_is_utc(time)) return QStringLiteral("UTC");
  auto* zone = const_cast<icaltimezone*>(time.zone);
  if (zone == nullptr || icaltime_is_date(time)) return reading.localZoneName;
  if (const char* location = icaltimezone_get_location(zone)) return textOf(location);
  return textOf(icaltimezone_get_tzid(zone));
}

// The event's fields apart from its times.
StoreEvent describe(icalcomponent* vevent, icaltimetype dtstart, const Reading& reading) {
  StoreEvent event;
  event.identifier = optionalText(icalcomponent_get_uid(vevent));
  event.title = optionalText(icalcomponent_get_summary(vevent));
  event.allDay = icaltime_is_date(dtstart);
  event.timeZoneIdentifier = zoneNameOf(dtstart, reading);
  event.location = optionalText(icalcomponent_get_location(vevent));
  if (icalproperty* url = icalcomponent_get_first_property(vevent, ICAL_URL_PROPERTY)) {
    event.url = QUrl(textOf(icalproperty_get_url(url)));
  }
  event.notes = textOf(icalcomponent_get_description(vevent));
  event.calendar = reading.calendar;
  return event;
}

std::set<Instant> instantsOf(icalcomponent* vevent, icalproperty_kind kind, const Reading& reading) {
  std::set<Instant> instants;
  for (icalproperty* property = icalcomponent_get_first_property(vevent, kind); property != nullptr;
       property = icalcomponent_get_next_property(vevent, kind)) {
    if (const auto at = instantOf(icalproperty_get_datetime_with_component(property, vevent), reading)) {
      instants.insert(*at);
    }
  }
  return instants;
}

// Occurrence starts from DTSTART, the rules and the extra dates, less the
// excluded ones, up to the end of the window.
std::set<Instant> occurrenceStarts(icalcomponent* vevent, icaltimetype dtstart, Instant start, const Reading& reading) {
  std::set<Instant> starts = instantsOf(vevent, ICAL_RDATE_PROPERTY, reading);
  starts.insert(start);
  for (icalproperty* property = icalcomponent_get_first_property(vevent, ICAL_RRULE_PROPERTY); property != nullptr;
       property = icalcomponent_get_next_property(vevent, ICAL_RRULE_PROPERTY)) {
    const std::unique_ptr<icalrecur_iterator, IteratorDeleter> iterator(
        icalrecur_iterator_new(icalproperty_get_rrule(property), dtstart));
    if (!iterator) continue;
    for (int count = 0; count < maximumOccurrences; ++count) {
      icaltimetype next = icalrecur_iterator_next(iterator.get());
      next.zone = dtstart.zone;
      const std::optional<Instant> at = instantOf(next, reading);
      if (!at || *at >= reading.windowEnd) break;
      starts.insert(*at);
    }
  }
  for (const Instant excluded : instantsOf(vevent, ICAL_EXDATE_PROPERTY, reading)) starts.erase(excluded);
  return starts;
}

bool hasRecurrence(icalcomponent* vevent) {
  return icalcomponent_get_first_property(vevent, ICAL_RRULE_PROPERTY) != nullptr ||
         icalcomponent_get_first_property(vevent, ICAL_RDATE_PROPERTY) != nullptr;
}

void collect(icalcomponent* vevent, const Reading& reading, QList<StoreEvent>& events) {
  if (icalcomponent_get_status(vevent) == ICAL_STATUS_CANCELLED) return;
  const icaltimetype dtstart = icalcomponent_get_dtstart(vevent);
  const std::optional<Instant> start = instantOf(dtstart, reading);
  if (!start) return;
  const std::optional<Instant> end = instantOf(icalcomponent_get_dtend(vevent), reading);
  const Instant duration = end ? std::max<Instant>(*end - *start, 0) : (icaltime_is_date(dtstart) ? secondsPerDay : 0);

  const StoreEvent base = describe(vevent, dtstart, reading);
  const QString uid = base.identifier.value_or(QString());
  const std::optional<Instant> recurrenceId = instantOf(icalcomponent_get_recurrenceid(vevent), reading);
  const bool recurring = !recurrenceId && hasRecurrence(vevent);

  const std::set<Instant> starts =
      recurring ? occurrenceStarts(vevent, dtstart, *start, reading) : std::set<Instant>{*start};
  for (const Instant occurrence : starts) {
    if (occurrence >= reading.windowEnd || occurrence + duration <= reading.windowStart) continue;
    if (recurring && reading.replaced.contains({uid, occurrence})) continue;
    StoreEvent event = base;
    event.start = occurrence;
    event.end = occurrence + duration;
    // Occurrences share the UID; each needs an identifier of its own.
    if (event.identifier && (recurring || recurrenceId)) {
      *event.identifier += QStringLiteral("#%1").arg(static_cast<qint64>(recurrenceId.value_or(occurrence)));
    }
    events.append(std::move(event));
  }
}

icaltimezone* zoneNamed(const QString& name) {
  if (icaltimezone* zone = icaltimezone_get_builtin_timezone(name.toUtf8().constData())) return zone;
  return icaltimezone_get_utc_timezone();
}

}  // namespace

QList<StoreEvent> overlappingEvents(const QByteArray& icalendarText, const StoreCalendar& calendar, Instant windowStart,
                                    Instant windowEnd) {
  const std::unique_ptr<icalcomponent, ComponentDeleter> root(icalparser_parse_string(icalendarText.constData()));
  if (!root) return {};
  const QString localZoneName = currentTimeZoneIdentifier();
  Reading reading{calendar, windowStart, windowEnd, zoneNamed(localZoneName), localZoneName, {}};

  QList<icalcomponent*> vevents;
  if (icalcomponent_isa(root.get()) == ICAL_VEVENT_COMPONENT) {
    vevents.append(root.get());
  } else {
    for (icalcomponent* child = icalcomponent_get_first_component(root.get(), ICAL_VEVENT_COMPONENT); child != nullptr;
         child = icalcomponent_get_next_component(root.get(), ICAL_VEVENT_COMPONENT)) {
      vevents.append(child);
    }
  }
  for (icalcomponent* vevent : vevents) {
    if (const auto recurrenceId = instantOf(icalcomponent_get_recurrenceid(vevent), reading)) {
      reading.replaced.insert({textOf(icalcomponent_get_uid(vevent)), *recurrenceId});
    }
  }
  QList<StoreEvent> events;
  for (icalcomponent* vevent : vevents) collect(vevent, reading, events);
  return events;
}

}  // namespace quorbel
