#pragma once

#include "core/CalendarSwatch.h"
#include "core/EventLink.h"
#include "core/Instant.h"
#include "core/PlatformError.h"

#include <QList>
#include <QString>

#include <expected>
#include <optional>

namespace quorbel {

// A calendar as its store describes it.
struct StoreCalendar {
  QString identifier;
  QString title;
  std::optional<QString> sourceTitle;  // the account's title, as the store gives it
  std::optional<CalendarSwatch> color;

  bool operator==(const StoreCalendar&) const = default;
};

// An event read from or written to a store. Events read back may lack
// anything the file they came from lacked.
struct StoreEvent {
  std::optional<QString> identifier;
  std::optional<QString> title;
  std::optional<Instant> start;
  std::optional<Instant> end;
  bool allDay = false;
  QString timeZoneIdentifier;
  std::optional<QString> location;
  std::optional<EventLink> url;  // as the source writes it
  QString notes;
  std::optional<StoreCalendar> calendar;

  bool operator==(const StoreEvent&) const = default;
};

// Which events a query asks for: those overlapping the window, in the listed
// calendars or, with no list, in all of them. Stored times without a zone,
// and dates, count in the query's zone.
struct EventPredicate {
  Instant start = 0;
  Instant end = 0;
  std::optional<QList<StoreCalendar>> calendars;
  QString timeZoneIdentifier;

  bool operator==(const EventPredicate&) const = default;
};

// The user's calendar store. Calls may block and come from any thread.
class EventStoreProviding {
 public:
  virtual ~EventStoreProviding() = default;

  virtual std::expected<bool, PlatformError> requestWriteOnlyAccessToEvents() = 0;
  virtual std::expected<bool, PlatformError> requestFullAccessToEvents() = 0;
  virtual std::optional<StoreCalendar> defaultCalendarForNewEvents() const = 0;
  // Every event calendar, writable or not, in the store's order.
  virtual QList<StoreCalendar> eventCalendars() const = 0;
  EventPredicate predicateForEvents(Instant start, Instant end, std::optional<QList<StoreCalendar>> calendars,
                                    QString timeZoneIdentifier) const {
    return {start, end, std::move(calendars), std::move(timeZoneIdentifier)};
  }
  virtual QList<StoreEvent> events(const EventPredicate& predicate) const = 0;
  // A new, empty event with the identifier the store will save it under.
  virtual StoreEvent makeEvent() = 0;
  // Writes the event at once.
  virtual std::expected<void, PlatformError> save(const StoreEvent& event) = 0;
};

}  // namespace quorbel
