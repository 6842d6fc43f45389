/*
 * Reads iCalendar text with libical and lists the event occurrences overlapping a window,
 * expanding RRULE and RDATE within an ExpansionBudget. overlappingEvents parses the text and
 * gathers its VEVENTs. It first records which occurrences have override components, then hands
 * each VEVENT to collect, which works out a duration and occurrence starts and turns each
 * overlapping one into a StoreEvent. A Reading carries the window, the zone for floating and date
 * values, and the budget through the helpers. hasRecurringEvents answers by a plain text scan,
 * without parsing.
 */
#include "calendar/VdirEventReading.h"

#include <libical/ical.h>

#include <QByteArrayView>

#include <algorithm>
#include <cmath>
#include <expected>
#include <memory>
#include <set>

namespace quorbel {

namespace {

struct ComponentDeleter {
  void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};

struct IteratorDeleter {
  void operator()(icalrecur_iterator* iterator) const { icalrecur_iterator_free(iterator); }
};
using Iterator = std::unique_ptr<icalrecur_iterator, IteratorDeleter>;

struct Reading {
  const StoreCalendar& calendar;
  Instant windowStart;
  Instant windowEnd;
  icaltimezone* localZone;
  QString localZoneName;
  ExpansionBudget& budget;
  // UID and instant of each occurrence that a component of its own replaces.
  std::set<std::pair<QString, Instant>> replaced;
};

// The file's rules would cost more than the query may spend.
struct OverBudget {};

// Dates and floating times carry no zone, so they are counted in the reading's local zone; a null
// time, as from a missing property, gives no instant.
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

// UTC times give "UTC", dates and floating times the local zone name, and zoned times their
// location before their TZID.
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
    event.url = EventLink(textOf(icalproperty_get_url(url)));
  }
  event.notes = textOf(icalcomponent_get_description(vevent));
  event.calendar = reading.calendar;
  return event;
}

// A set, so a date listed twice counts once.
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

// The instant as a time of the same kind as `like`: a date or a time, in its
// zone, or floating (counted in the current zone).
icaltimetype sameKindAt(Instant instant, icaltimetype like, const Reading& reading) {
  // The local zone only turns the instant into wall time; dates and floating times get no zone
  // back, so they stay floating.
  const bool date = icaltime_is_date(like);
  auto* zone = const_cast<icaltimezone*>(like.zone);
  icaltimetype time = icaltime_from_timet_with_zone(static_cast<time_t>(std::floor(instant)), date ? 1 : 0,
                                                    date || zone == nullptr ? reading.localZone : zone);
  time.zone = date ? nullptr : like.zone;
  return time;
}

bool isSubDaily(icalrecurrencetype_frequency frequency) {
  return frequency == ICAL_SECONDLY_RECURRENCE || frequency == ICAL_MINUTELY_RECURRENCE ||
         frequency == ICAL_HOURLY_RECURRENCE;
}

qint64 periodSeconds(const icalrecurrencetype& rule) {
  // Example: FREQ=HOURLY;INTERVAL=7 gives 3600 × 7 = 25200 seconds; an INTERVAL below 1 counts as
  // 1.
  const qint64 unit = rule.freq == ICAL_SECONDLY_RECURRENCE ? 1 : rule.freq == ICAL_MINUTELY_RECURRENCE ? 60 : 3600;
  return unit * std::max<qint64>(rule.interval, 1);
}

// DTSTART moved on by whole periods of the rule to just before `wall`, in
// wall-clock time as libical steps through sub-daily rules.
icaltimetype startMovedTowards(const icalrecurrencetype& rule, icaltimetype dtstart, icaltimetype wall) {
  const qint64 period = periodSeconds(rule);
  // Example: wall 100000 seconds after DTSTART with a period of 25200 gives 100000 / 25200 − 1 = 2
  // periods, 50400 seconds, leaving the start at least one period before wall.
  const qint64 periods = (static_cast<qint64>(icaltime_as_timet(wall)) - icaltime_as_timet(dtstart)) / period - 1;
  if (periods <= 0) return dtstart;
  const qint64 seconds = periods * period;
  icaltime_adjust(&dtstart, static_cast<int>(seconds / secondsPerDay), 0, 0,
                  static_cast<int>(seconds % static_cast<qint64>(secondsPerDay)));
  return dtstart;
}

// The rule's iterator, started where occurrences can first reach the window
// rather than at DTSTART: a rule of every second since long ago then costs
// what the window holds. Rules with a COUNT must be counted from their start.
// libical's own set_start restarts sub-daily rules with an INTERVAL at the
// start of a day (every 7 hours would drift), so those move DTSTART instead.
Iterator iteratorFromWindow(const icalrecurrencetype& rule, icaltimetype dtstart, Instant firstUseful,
                            const Reading& reading) {
  const std::optional<Instant> start = instantOf(dtstart, reading);
  // DTSTART stays the start for COUNT rules, for an unknown start and when the useful point is not
  // after it.
  if (rule.count > 0 || !start || firstUseful <= *start) return Iterator(icalrecur_iterator_new(rule, dtstart));
  const icaltimetype from = sameKindAt(firstUseful, dtstart, reading);
  if (isSubDaily(rule.freq) && rule.interval > 1) {
    return Iterator(icalrecur_iterator_new(rule, startMovedTowards(rule, dtstart, from)));
  }
  Iterator iterator(icalrecur_iterator_new(rule, dtstart));
  if (iterator) icalrecur_iterator_set_start(iterator.get(), from);
  return iterator;
}

// Occurrence starts from DTSTART, the rules and the extra dates, less the
// excluded ones, from the window less one duration up to the end of the window.
std::expected<std::set<Instant>, OverBudget> occurrenceStarts(icalcomponent* vevent, icaltimetype dtstart,
                                                              Instant start, Instant duration, const Reading& reading) {
  std::set<Instant> starts = instantsOf(vevent, ICAL_RDATE_PROPERTY, reading);
  starts.insert(start);
  for (icalproperty* property = icalcomponent_get_first_property(vevent, ICAL_RRULE_PROPERTY); property != nullptr;
       property = icalcomponent_get_next_property(vevent, ICAL_RRULE_PROPERTY)) {
    const Iterator iterator =
        iteratorFromWindow(icalproperty_get_rrule(property), dtstart, reading.windowStart - duration, reading);
    if (!iterator) continue;
    while (true) {
      // The budget is charged before every step, the last one included; running out fails the
      // whole component.
      if (!reading.budget.take()) return std::unexpected(OverBudget{});
      icaltimetype next = icalrecur_iterator_next(iterator.get());
      next.zone = dtstart.zone;
      const std::optional<Instant> at = instantOf(next, reading);
      if (!at || *at >= reading.windowEnd) break;
      starts.insert(*at);
    }
  }
  // Exclusions are applied last, so an EXDATE removes a start from any source, DTSTART included.
  for (const Instant excluded : instantsOf(vevent, ICAL_EXDATE_PROPERTY, reading)) starts.erase(excluded);
  return starts;
}

bool hasRecurrence(icalcomponent* vevent) {
  return icalcomponent_get_first_property(vevent, ICAL_RRULE_PROPERTY) != nullptr ||
         icalcomponent_get_first_property(vevent, ICAL_RDATE_PROPERTY) != nullptr;
}

std::expected<void, OverBudget> collect(icalcomponent* vevent, const Reading& reading, QList<StoreEvent>& events) {
  // Cancelled events are left out, as are events whose DTSTART cannot be read.
  if (icalcomponent_get_status(vevent) == ICAL_STATUS_CANCELLED) return {};
  const icaltimetype dtstart = icalcomponent_get_dtstart(vevent);
  const std::optional<Instant> start = instantOf(dtstart, reading);
  if (!start) return {};
  const std::optional<Instant> end = instantOf(icalcomponent_get_dtend(vevent), reading);
  // A negative span is clamped to zero; without DTEND, an all-day event lasts one day and a timed
  // one zero seconds.
  const Instant duration = end ? std::max<Instant>(*end - *start, 0) : (icaltime_is_date(dtstart) ? secondsPerDay : 0);

  const StoreEvent base = describe(vevent, dtstart, reading);
  const QString uid = base.identifier.value_or(QString());
  const std::optional<Instant> recurrenceId = instantOf(icalcomponent_get_recurrenceid(vevent), reading);
  // A component with RECURRENCE-ID is a single replaced occurrence and is never expanded, even if
  // it carries rules.
  const bool recurring = !recurrenceId && hasRecurrence(vevent);

  const std::expected<std::set<Instant>, OverBudget> starts =
      recurring ? occurrenceStarts(vevent, dtstart, *start, duration, reading) : std::set<Instant>{*start};
  if (!starts) return std::unexpected(starts.error());
  for (const Instant occurrence : *starts) {
    // DTSTART and RDATEs reach this point unfiltered, so every start is checked here against the
    // window.
    if (occurrence >= reading.windowEnd || occurrence + duration <= reading.windowStart) continue;
    if (recurring && reading.replaced.contains({uid, occurrence})) continue;
    StoreEvent event = base;
    // Overrides are suffixed with their RECURRENCE-ID rather than their new start, so they get the
    // identifier the master would give that occurrence: UID "abc" at instant 1800 becomes
    // "abc#1800".
    event.start = occurrence;
    event.end = occurrence + duration;
    // Occurrences share the UID; each needs an identifier of its own.
    if (event.identifier && (recurring || recurrenceId)) {
      *event.identifier += QStringLiteral("#%1").arg(static_cast<qint64>(recurrenceId.value_or(occurrence)));
    }
    events.append(std::move(event));
  }
  return {};
}

icaltimezone* zoneNamed(const QString& name) {
  // A zone name libical does not know falls back to UTC.
  if (icaltimezone* zone = icaltimezone_get_builtin_timezone(name.toUtf8().constData())) return zone;
  return icaltimezone_get_utc_timezone();
}

}  // namespace

std::optional<QList<StoreEvent>> overlappingEvents(const QByteArray& icalendarText, const StoreCalendar& calendar,
                                                   Instant windowStart, Instant windowEnd,
                                                   const QString& timeZoneIdentifier, ExpansionBudget& budget) {
  budget.startFile();
  const std::unique_ptr<icalcomponent, ComponentDeleter> root(icalparser_parse_string(icalendarText.constData()));
  // Text libical cannot parse gives an empty list; only an exhausted budget makes the file give
  // nothing.
  if (!root) return QList<StoreEvent>();
  Reading reading{calendar, windowStart, windowEnd, zoneNamed(timeZoneIdentifier), timeZoneIdentifier, budget, {}};

  QList<icalcomponent*> vevents;
  if (icalcomponent_isa(root.get()) == ICAL_VEVENT_COMPONENT) {
    vevents.append(root.get());
  } else {
    for (icalcomponent* child = icalcomponent_get_first_component(root.get(), ICAL_VEVENT_COMPONENT); child != nullptr;
         child = icalcomponent_get_next_component(root.get(), ICAL_VEVENT_COMPONENT)) {
      vevents.append(child);
    }
  }
  // Overrides are recorded in a first pass, so a master skips them whatever order the components
  // come in.
  for (icalcomponent* vevent : vevents) {
    if (const auto recurrenceId = instantOf(icalcomponent_get_recurrenceid(vevent), reading)) {
      reading.replaced.insert({textOf(icalcomponent_get_uid(vevent)), *recurrenceId});
    }
  }
  QList<StoreEvent> events;
  for (icalcomponent* vevent : vevents) {
    // One component over budget drops every event of the file.
    if (!collect(vevent, reading, events)) return std::nullopt;
  }
  return events;
}

bool hasRecurringEvents(const QByteArray& icalendarText) {
  const QByteArrayView text(icalendarText);
  int eventDepth = 0;
  for (qsizetype lineStart = 0; lineStart < text.size();) {
    const qsizetype newline = text.indexOf('\n', lineStart);
    const qsizetype lineEnd = newline < 0 ? text.size() : newline;
    QByteArrayView line = text.sliced(lineStart, lineEnd - lineStart);
    lineStart = lineEnd + 1;
    if (line.endsWith('\r')) line.chop(1);
    // Folded continuations start with white space and never name a property.
    const qsizetype colon = line.indexOf(':');
    const qsizetype semicolon = line.indexOf(';');
    if (colon < 0) continue;
    // Parameters are dropped from the name: "RRULE;X=1:FREQ=DAILY" gives "RRULE". Folded
    // continuations start with white space, so their name never matches.
    const QByteArrayView name = line.first(semicolon >= 0 && semicolon < colon ? semicolon : colon);
    const QByteArrayView value = line.sliced(colon + 1);
    const bool aboutEvent = value.compare("VEVENT", Qt::CaseInsensitive) == 0;
    if (aboutEvent && name.compare("BEGIN", Qt::CaseInsensitive) == 0) {
      ++eventDepth;
    } else if (aboutEvent && name.compare("END", Qt::CaseInsensitive) == 0) {
      // Depth never goes below zero, so a stray END:VEVENT cannot hide a later event's properties.
      eventDepth = std::max(0, eventDepth - 1);
    } else if (eventDepth > 0) {
      // Only properties inside a VEVENT count, so an RRULE in a VTIMEZONE does not mark the file
      // recurring; a RECURRENCE-ID alone does.
      for (const char* repeating : {"RRULE", "RDATE", "RECURRENCE-ID"}) {
        if (name.compare(repeating, Qt::CaseInsensitive) == 0) return true;
      }
    }
  }
  return false;
}

}  // namespace quorbel
