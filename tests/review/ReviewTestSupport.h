#pragma once

#include "../calendar/CalendarServiceFakes.h"
#include "calendar/CalendarService.h"
#include "core/EventStoreProviding.h"
#include "core/ICSExporting.h"
#include "core/WorkspaceOpening.h"

#include <QList>
#include <QSet>
#include <QStringList>
#include <QUrl>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace quorbel::testing {

// 2026-03-10 10:00 in Europe/Berlin, the zone these tests run in.
inline constexpr Instant march10At1000Berlin = 1773133200;

// An in-memory store. A conflict query can be held at its gate (keyed by the
// query's start) until the test opens it, so answers arrive in the order the
// test chooses.
class FakeEventStore final : public EventStoreProviding {
 public:
  std::expected<bool, PlatformError> fullAccess = true;
  std::expected<bool, PlatformError> writeOnlyAccess = true;
  QList<StoreCalendar> calendars;
  std::optional<StoreCalendar> defaultCalendar;
  std::expected<void, PlatformError> saveResult;

  // Held queries wait until their start's gate opens.
  void holdQueries();
  void open(Instant start);
  int answeredQueries() const;
  QList<StoreEvent> savedEvents() const;

  std::expected<bool, PlatformError> requestWriteOnlyAccessToEvents() override { return writeOnlyAccess; }
  std::expected<bool, PlatformError> requestFullAccessToEvents() override { return fullAccess; }
  std::optional<StoreCalendar> defaultCalendarForNewEvents() const override { return defaultCalendar; }
  QList<StoreCalendar> eventCalendars() const override { return calendars; }
  // One event per query, named after the query's start and overlapping it.
  QList<StoreEvent> events(const EventPredicate& predicate) const override;
  StoreEvent makeEvent() override { return {}; }
  std::expected<void, PlatformError> save(const StoreEvent& event) override;

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable gateOpened_;
  bool holding_ = false;
  QSet<Instant> openGates_;
  mutable int answered_ = 0;
  QList<StoreEvent> saved_;
};

StoreCalendar storeCalendar(const QString& id, const QString& title, std::optional<QString> account = std::nullopt);

// The title the fake store gives the event it finds for a query from `start`.
QString conflictTitleFor(Instant start);

}  // namespace quorbel::testing
