/*
 * Lists the occurrences that an Evolution Data Server calendar has within a time window.
 * edsOccurrences asks the client for components occurring in the window and skips non-events and
 * cancelled ones. For each series master, it first collects the recurrence IDs of its detached
 * instances. e_cal_recur_generate_instances_sync then calls addOccurrence for each instance in the
 * window. An Expansion passes the shared state through that callback: the zone for dates and
 * floating times, the budget each instance draws on, the replaced occurrences and the collected
 * events.
 */
#include "calendar/eds/EdsOccurrences.h"

#include "calendar/eds/GObjectPointer.h"

#include <cmath>
#include <set>

namespace quorbel {

namespace {

struct ObjectListRelease {
  // Frees the list and drops one reference on each component it holds.
  void operator()(GSList* components) const { g_slist_free_full(components, g_object_unref); }
};
using ComponentList = std::unique_ptr<GSList, ObjectListRelease>;

struct Expansion {
  const StoreCalendar& calendar;
  // The zone for dates and floating times; UTC when the name is not a built-in zone.
  icaltimezone* localZone;
  QString localZoneName;
  ExpansionBudget& budget;
  // Occurrences, by UID and original start, that an instance of their own replaces.
  std::set<std::pair<QString, Instant>> replaced;
  QList<StoreEvent> events;
};

icalcomponent* native(ICalComponent* component) {
  return static_cast<icalcomponent*>(i_cal_object_get_native(I_CAL_OBJECT(component)));
}

std::optional<QString> optionalText(const char* value) {
  if (value == nullptr) return std::nullopt;
  return QString::fromUtf8(value);
}

std::optional<Instant> instantOf(icaltimetype time, const Expansion& expansion) {
  // A null time, such as an absent RECURRENCE-ID, gives nothing.
  if (icaltime_is_null_time(time)) return std::nullopt;
  const icaltimezone* zone = time.zone;
  // Dates and times without a zone count in the local zone; zoned times use their own.
  if (icaltime_is_date(time) || zone == nullptr) zone = expansion.localZone;
  return static_cast<Instant>(icaltime_as_timet_with_zone(time, zone));
}

QString zoneNameOf(icalcomponent* vevent, const Expansion& expansion) {
  const icaltimetype start = icalcomponent_get_dtstart(vevent);
  // UTC times name UTC, while dates and times without a TZID take the local zone name. Any other
  // time keeps its TZID text as written.
  if (icaltime_is_utc(start)) return QStringLiteral("UTC");
  if (icaltime_is_date(start)) return expansion.localZoneName;
  icalproperty* dtstart = icalcomponent_get_first_property(vevent, ICAL_DTSTART_PROPERTY);
  icalparameter* tzid = dtstart ? icalproperty_get_first_parameter(dtstart, ICAL_TZID_PARAMETER) : nullptr;
  if (tzid == nullptr) return expansion.localZoneName;
  return QString::fromUtf8(icalparameter_get_tzid(tzid));
}

std::optional<Instant> recurrenceIdOf(icalcomponent* vevent, const Expansion& expansion) {
  return instantOf(icalcomponent_get_recurrenceid(vevent), expansion);
}

bool isRecurring(icalcomponent* vevent) {
  return icalcomponent_get_first_property(vevent, ICAL_RRULE_PROPERTY) != nullptr ||
         icalcomponent_get_first_property(vevent, ICAL_RDATE_PROPERTY) != nullptr;
}

gboolean addOccurrence(ICalComponent* component, ICalTime* instanceStart, ICalTime* instanceEnd, gpointer data,
                       GCancellable*, GError**) {
  auto& expansion = *static_cast<Expansion*>(data);
  // Returning FALSE once the budget refuses stops generating this component's instances.
  // Occurrences collected before that remain.
  if (!expansion.budget.take()) return FALSE;
  icalcomponent* vevent = native(component);
  const auto start =
      instantOf(*static_cast<icaltimetype*>(i_cal_object_get_native(I_CAL_OBJECT(instanceStart))), expansion);
  const auto end =
      instantOf(*static_cast<icaltimetype*>(i_cal_object_get_native(I_CAL_OBJECT(instanceEnd))), expansion);
  // An instance whose times cannot be read is skipped, but generation goes on.
  if (!start || !end) return TRUE;

  StoreEvent event;
  event.identifier = optionalText(icalcomponent_get_uid(vevent));
  const std::optional<Instant> recurrenceId = recurrenceIdOf(vevent, expansion);
  const bool recurring = !recurrenceId && isRecurring(vevent);
  // The bare UID keys the replaced set. The identifier then gets a suffix: UID "abc" starting at
  // 1700000000 becomes "abc#1700000000", and a detached instance uses its recurrence ID, so it
  // keeps the number of the slot it replaces.
  const QString uid = event.identifier.value_or(QString());
  // A series occurrence whose start equals a detached instance's recurrence ID is skipped, because
  // that instance adds itself.
  if (recurring && expansion.replaced.contains({uid, *start})) return TRUE;
  // Occurrences share the UID; each needs an identifier of its own.
  if (event.identifier && (recurring || recurrenceId)) {
    *event.identifier += QStringLiteral("#%1").arg(static_cast<qint64>(recurrenceId.value_or(*start)));
  }
  event.title = optionalText(icalcomponent_get_summary(vevent));
  event.start = start;
  // An end before the start is clamped to the start, so no occurrence has a negative length.
  event.end = std::max(*end, *start);
  // All-day follows whether the component's DTSTART is a DATE, not the instance times.
  event.allDay = icaltime_is_date(icalcomponent_get_dtstart(vevent));
  event.timeZoneIdentifier = zoneNameOf(vevent, expansion);
  event.location = optionalText(icalcomponent_get_location(vevent));
  if (icalproperty* url = icalcomponent_get_first_property(vevent, ICAL_URL_PROPERTY)) {
    event.url = EventLink(QString::fromUtf8(icalproperty_get_url(url)));
  }
  event.notes = QString::fromUtf8(icalcomponent_get_description(vevent));
  event.calendar = expansion.calendar;
  expansion.events.append(std::move(event));
  return TRUE;
}

// The instances of a series that stand apart from it, wherever they moved.
void noteReplacedOccurrences(ECalClient* client, const QString& uid, Expansion& expansion) {
  GSList* components = nullptr;
  // A failed lookup leaves replaced as it was, so no series occurrence is hidden.
  if (!e_cal_client_get_objects_for_uid_sync(client, uid.toUtf8().constData(), &components, nullptr, nullptr)) return;
  for (GSList* item = components; item != nullptr; item = item->next) {
    icalcomponent* vevent = native(e_cal_component_get_icalcomponent(static_cast<ECalComponent*>(item->data)));
    // Only components with a RECURRENCE-ID add an entry; the master has none.
    if (const auto recurrenceId = recurrenceIdOf(vevent, expansion)) expansion.replaced.insert({uid, *recurrenceId});
  }
  g_slist_free_full(components, g_object_unref);
}

QByteArray occurringBetween(Instant start, Instant end) {
  const auto stamp = [](Instant instant) {
    // The returned text is copied into a QByteArray before it is freed.
    gchar* text = isodate_from_time_t(static_cast<time_t>(instant));
    QByteArray result(text);
    g_free(text);
    return result;
  };
  // The window widens to whole seconds, rounding the start down and the end up. A window from 10.5
  // to 20.2 asks for 10 to 21, so no event at the edges is lost.
  return "(occur-in-time-range? (make-time \"" + stamp(std::floor(start)) + "\") (make-time \"" +
         stamp(std::ceil(end)) + "\"))";
}

}  // namespace

QList<StoreEvent> edsOccurrences(ECalClient* client, const StoreCalendar& calendar, Instant start, Instant end,
                                 const QString& localZoneName, ExpansionBudget& budget) {
  GSList* found = nullptr;
  // A failed query gives no events rather than an error.
  if (!e_cal_client_get_object_list_sync(client, occurringBetween(start, end).constData(), &found, nullptr, nullptr)) {
    return {};
  }
  const ComponentList components(found);
  icaltimezone* localZone = icaltimezone_get_builtin_timezone(localZoneName.toUtf8().constData());
  if (localZone == nullptr) localZone = icaltimezone_get_utc_timezone();
  Expansion expansion{calendar, localZone, localZoneName, budget, {}, {}};

  ICalTimezone* utc = i_cal_timezone_get_utc_timezone();
  // The generator gets the same rounded window as UTC times.
  const GObjectPointer<ICalTime> windowStart(
      i_cal_time_new_from_timet_with_zone(static_cast<time_t>(std::floor(start)), FALSE, utc));
  const GObjectPointer<ICalTime> windowEnd(
      i_cal_time_new_from_timet_with_zone(static_cast<time_t>(std::ceil(end)), FALSE, utc));
  // May be null for an unknown name; UTC is then given to the generator as the default zone.
  ICalTimezone* defaultZone = i_cal_timezone_get_builtin_timezone(localZoneName.toUtf8().constData());
  for (GSList* item = components.get(); item != nullptr; item = item->next) {
    auto* component = static_cast<ICalComponent*>(item->data);
    icalcomponent* vevent = native(component);
    // Only VEVENTs that are not cancelled yield occurrences.
    if (icalcomponent_isa(vevent) != ICAL_VEVENT_COMPONENT) continue;
    if (icalcomponent_get_status(vevent) == ICAL_STATUS_CANCELLED) continue;
    // A series master looks up its detached instances before its own instances are generated, so
    // addOccurrence can skip the slots they replace.
    if (isRecurring(vevent) && !recurrenceIdOf(vevent, expansion)) {
      noteReplacedOccurrences(client, QString::fromUtf8(icalcomponent_get_uid(vevent)), expansion);
    }
    // Each component starts anew on the budget before its instances draw from it.
    budget.startFile();
    e_cal_recur_generate_instances_sync(component, windowStart.get(), windowEnd.get(), addOccurrence, &expansion,
                                        e_cal_client_tzlookup_cb, client, defaultZone ? defaultZone : utc, nullptr,
                                        nullptr);
  }
  return expansion.events;
}

}  // namespace quorbel
