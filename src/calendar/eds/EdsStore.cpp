/*
 * Implements the event store over Evolution Data Server's registry and calendar clients. Every
 * public call first goes through `connection()`, which runs `connect()` once and caches the bus,
 * the registry and a map of opened clients, or null when connecting failed. Calendar identifiers
 * are source UIDs: queries and saves turn an identifier back into an enabled calendar source, then
 * open or reuse that source's client. Queries hand each client to `edsOccurrences` with one shared
 * budget. Saves render the event as iCalendar text, register its zones, and then create the event.
 */
#include "calendar/eds/EdsStore.h"

#include "calendar/ICSExporter.h"
#include "calendar/VdirEventText.h"
#include "calendar/eds/EdsColor.h"
#include "calendar/eds/EdsOccurrences.h"
#include "calendar/eds/GObjectPointer.h"

#include <QDateTime>

#include <libecal/libecal.h>

#include <algorithm>
#include <map>

namespace quorbel {

// Bus and registry are set once inside `connect()`, before `call_once` publishes the connection.
// The clients map is keyed by source UID, is only read or written under `clientsMutex`, and never
// drops an entry, so its clients live as long as the store.
struct EdsStore::Connection {
  GObjectPointer<GDBusConnection> bus;
  GObjectPointer<ESourceRegistry> registry;
  std::mutex clientsMutex;
  std::map<QString, GObjectPointer<ECalClient>> clients;
};

namespace {

// Frees the list and drops the reference held on each element, so a SourceList owns both the list
// and every ESource in it.
struct SourceListRelease {
  void operator()(GList* sources) const { g_list_free_full(sources, g_object_unref); }
};
using SourceList = std::unique_ptr<GList, SourceListRelease>;

// Takes ownership of `error` and frees it on return. A call that failed without setting an error
// (null) gets the fallback message instead.
PlatformError platformError(GError* error, const char* fallback) {
  const GErrorPointer owned(error);
  return PlatformError{owned ? QString::fromUtf8(owned->message) : QString::fromUtf8(fallback)};
}

// Returns null on any failure; the partly built connection is then destroyed, releasing the bus
// and registry already stored in it.
std::unique_ptr<EdsStore::Connection> connect() {
  // Without a session bus this fails at once; with one, the registry is started there if the bus can.
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  if (bus == nullptr) return nullptr;
  auto connection = std::make_unique<EdsStore::Connection>();
  connection->bus.reset(bus);
  // Losing the bus must not end the whole application.
  g_dbus_connection_set_exit_on_close(bus, FALSE);
  connection->registry.reset(e_source_registry_new_sync(nullptr, nullptr));
  if (!connection->registry) return nullptr;
  // Where nothing answers for the registry on the bus, it reports no sources at all, not even its built-in ones.
  const SourceList sources(e_source_registry_list_sources(connection->registry.get(), nullptr));
  // An empty GList is a null pointer, so a registry listing zero sources counts as a failed
  // connection; the list itself is released on return.
  if (!sources) return nullptr;
  return connection;
}

// The display name of the source's parent source; nothing when the source names no parent or the
// registry no longer holds it.
std::optional<QString> sourceTitle(ESourceRegistry* registry, ESource* source) {
  const gchar* parentUid = e_source_get_parent(source);
  if (parentUid == nullptr) return std::nullopt;
  const GObjectPointer<ESource> parent(e_source_registry_ref_source(registry, parentUid));
  if (!parent) return std::nullopt;
  return QString::fromUtf8(e_source_get_display_name(parent.get()));
}

// Callers pass only sources with the calendar extension. A source without a colour gets no swatch
// rather than a default one.
StoreCalendar calendarOf(ESourceRegistry* registry, ESource* source) {
  auto* selectable = static_cast<ESourceSelectable*>(e_source_get_extension(source, E_SOURCE_EXTENSION_CALENDAR));
  const gchar* color = e_source_selectable_get_color(selectable);
  return StoreCalendar{QString::fromUtf8(e_source_get_uid(source)),
                       QString::fromUtf8(e_source_get_display_name(source)), sourceTitle(registry, source),
                       color ? swatchFromSourceColor(QString::fromUtf8(color)) : std::nullopt};
}

bool isUsableCalendar(ESource* source) {
  return e_source_get_enabled(source) && e_source_has_extension(source, E_SOURCE_EXTENSION_CALENDAR);
}

// The enabled calendar source with this identifier.
GObjectPointer<ESource> calendarSource(ESourceRegistry* registry, const QString& identifier) {
  // An unknown UID, a disabled source or a non-calendar source all come back null, so callers
  // handle one case.
  GObjectPointer<ESource> source(e_source_registry_ref_source(registry, identifier.toUtf8().constData()));
  if (source && !isUsableCalendar(source.get())) source.reset();
  return source;
}

// The client of the calendar, opened on first use and kept. The connect call
// does not wait for the backend to reach its server: a time-out would only
// pass while nothing runs the main loop, and the cache answers meanwhile.
std::expected<ECalClient*, PlatformError> clientFor(EdsStore::Connection& connection, ESource* source) {
  const QString identifier = QString::fromUtf8(e_source_get_uid(source));
  // The lock is held across the blocking connect below, so two threads opening the same calendar
  // cannot both create and store a client.
  const std::lock_guard lock(connection.clientsMutex);
  if (const auto open = connection.clients.find(identifier); open != connection.clients.end()) {
    return open->second.get();
  }
  GError* error = nullptr;
  EClient* client =
      e_cal_client_connect_sync(source, E_CAL_CLIENT_SOURCE_TYPE_EVENTS, static_cast<guint32>(-1), nullptr, &error);
  // Nothing is stored on failure, so the next call for this calendar tries to connect again.
  if (client == nullptr) return std::unexpected(platformError(error, "The calendar could not be opened."));
  auto* calendarClient = E_CAL_CLIENT(client);
  // The map takes the client's reference; the returned raw pointer stays valid because entries are
  // never removed.
  connection.clients.emplace(identifier, GObjectPointer<ECalClient>(calendarClient));
  return calendarClient;
}

// The zones the text defines, added to the calendar so that its times keep their zone.
std::expected<void, PlatformError> addZones(ECalClient* client, ICalComponent* calendar) {
  // Walks the VTIMEZONE children with the component's own iterator, so the loop must not start
  // another walk of the same calendar.
  for (ICalComponent* definition = i_cal_component_get_first_component(calendar, I_CAL_VTIMEZONE_COMPONENT);
       definition != nullptr; definition = i_cal_component_get_next_component(calendar, I_CAL_VTIMEZONE_COMPONENT)) {
    // Releases the reference returned for this child at the end of each pass.
    const GObjectPointer<ICalComponent> held(definition);
    const GObjectPointer<ICalTimezone> zone(i_cal_timezone_new());
    const GObjectPointer<ICalComponent> copy(i_cal_component_clone(definition));
    // A definition the zone does not accept is skipped rather than failing the save.
    if (!i_cal_timezone_set_component(zone.get(), copy.get())) continue;
    GError* error = nullptr;
    // The first rejected zone stops the loop; zones added before it stay in the calendar.
    if (!e_cal_client_add_timezone_sync(client, zone.get(), nullptr, &error)) {
      return std::unexpected(platformError(error, "The calendar did not take the event's time zone."));
    }
  }
  return {};
}

}  // namespace

// Defaulted here, where Connection is a complete type, which `unique_ptr<Connection>` needs in
// order to destroy it.
EdsStore::EdsStore() = default;
EdsStore::~EdsStore() = default;

EdsStore::Connection* EdsStore::connection() const {
  // `call_once` runs `connect()` only once, even for concurrent callers; a failed connect leaves
  // null for the store's whole lifetime, with no retry.
  std::call_once(connecting_, [this] { connection_ = connect(); });
  return connection_.get();
}

// Granted exactly when a connection exists; neither request ever returns an error.
std::expected<bool, PlatformError> EdsStore::requestWriteOnlyAccessToEvents() { return connection() != nullptr; }

std::expected<bool, PlatformError> EdsStore::requestFullAccessToEvents() { return connection() != nullptr; }

std::optional<StoreCalendar> EdsStore::defaultCalendarForNewEvents() const {
  Connection* connection = this->connection();
  if (connection == nullptr) return std::nullopt;
  // The registry's default calendar, rejected when it is disabled or not a calendar.
  const GObjectPointer<ESource> source(e_source_registry_ref_default_calendar(connection->registry.get()));
  if (!source || !isUsableCalendar(source.get())) return std::nullopt;
  return calendarOf(connection->registry.get(), source.get());
}

QList<StoreCalendar> EdsStore::eventCalendars() const {
  Connection* connection = this->connection();
  if (connection == nullptr) return {};
  const SourceList sources(e_source_registry_list_enabled(connection->registry.get(), E_SOURCE_EXTENSION_CALENDAR));
  QList<StoreCalendar> calendars;
  for (GList* item = sources.get(); item != nullptr; item = item->next) {
    calendars.append(calendarOf(connection->registry.get(), static_cast<ESource*>(item->data)));
  }
  // The registry's list order is replaced by identifier order, so repeated calls list calendars
  // the same way.
  std::sort(calendars.begin(), calendars.end(),
            [](const StoreCalendar& a, const StoreCalendar& b) { return a.identifier < b.identifier; });
  return calendars;
}

QList<StoreEvent> EdsStore::events(const EventPredicate& predicate) const {
  Connection* connection = this->connection();
  if (connection == nullptr) return {};
  QList<StoreEvent> events;
  // One budget for the whole query, so expansion across all calendars together is bounded, not per
  // calendar.
  ExpansionBudget budget = ExpansionBudget::forQuery();
  // Without a calendar filter, every enabled calendar is queried.
  for (const StoreCalendar& calendar : predicate.calendars.value_or(eventCalendars())) {
    // A calendar disabled or removed since the caller listed it is skipped.
    const GObjectPointer<ESource> source = calendarSource(connection->registry.get(), calendar.identifier);
    if (!source) continue;
    // A calendar that cannot be opened is left out; the others still answer.
    const std::expected<ECalClient*, PlatformError> client = clientFor(*connection, source.get());
    if (!client) continue;
    // The calendar is rebuilt from its source, so events carry its current name and colour rather
    // than the caller's copy.
    events.append(edsOccurrences(*client, calendarOf(connection->registry.get(), source.get()), predicate.start,
                                 predicate.end, predicate.timeZoneIdentifier, budget));
  }
  return events;
}

StoreEvent EdsStore::makeEvent() {
  StoreEvent event;
  // Only a fresh UID is set; the caller fills in calendar, dates and the rest before `save`.
  event.identifier = newEventUid();
  return event;
}

std::expected<void, PlatformError> EdsStore::save(const StoreEvent& event) {
  Connection* connection = this->connection();
  // With no connection, or an event with no calendar, the source stays empty and the save reports
  // the calendar as not found.
  const GObjectPointer<ESource> source = connection && event.calendar
                                             ? calendarSource(connection->registry.get(), event.calendar->identifier)
                                             : GObjectPointer<ESource>();
  if (!source) return std::unexpected(PlatformError{QStringLiteral("The calendar was not found.")});
  // Identifier and both dates are checked before a client is opened, so a bad event never triggers
  // a connect.
  if (!event.identifier || event.identifier->isEmpty() || !event.start || !event.end) {
    return std::unexpected(
        PlatformError{QStringLiteral("The event cannot be stored without a usable identifier and dates.")});
  }
  const std::expected<ECalClient*, PlatformError> client = clientFor(*connection, source.get());
  if (!client) return std::unexpected(client.error());
  if (e_client_is_readonly(E_CLIENT(*client))) {
    return std::unexpected(PlatformError{QStringLiteral("The calendar is read-only.")});
  }

  // The event is rendered as iCalendar text, with the current time in seconds, and parsed back
  // into a component; text that does not parse fails the save.
  const GObjectPointer<ICalComponent> calendar(i_cal_component_new_from_string(
      vdirEventText(event, static_cast<Instant>(QDateTime::currentSecsSinceEpoch())).toUtf8().constData()));
  if (!calendar) return std::unexpected(PlatformError{QStringLiteral("The event could not be written.")});
  // A time whose zone the calendar does not know would be stored as UTC.
  if (auto zones = addZones(*client, calendar.get()); !zones) return zones;
  // Only the first VEVENT of the parsed text is created.
  const GObjectPointer<ICalComponent> vevent(
      i_cal_component_get_first_component(calendar.get(), I_CAL_VEVENT_COMPONENT));
  GError* error = nullptr;
  // A missing VEVENT leaves `error` null, so the fallback message is reported.
  if (!vevent ||
      !e_cal_client_create_object_sync(*client, vevent.get(), E_CAL_OPERATION_FLAG_NONE, nullptr, nullptr, &error)) {
    return std::unexpected(platformError(error, "The event could not be written."));
  }
  return {};
}

}  // namespace quorbel
