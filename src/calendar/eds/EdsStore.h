#pragma once

#include "core/EventStoreProviding.h"

#include <memory>
#include <mutex>

namespace quorbel {

// The calendars of Evolution Data Server, where the desktop keeps the user's
// local, online-account and CalDAV calendars (and which the desktop's calendar
// applications show). It is reached over the session bus the first time the
// store is used, starting it there if the bus can; access is granted once its
// registry answers with sources. Without a bus, or on a bus where nothing
// answers for it, access is not granted and the store holds no calendars.
//
// Conflict queries ask each calendar's backend, which answers from its local
// cache, so a server calendar never makes review wait for the network. Saves
// add the event's zone to the calendar before the event, and a calendar that
// its backend reports read-only is never written.
class EdsStore final : public EventStoreProviding {
 public:
  EdsStore();
  ~EdsStore() override;

  std::expected<bool, PlatformError> requestWriteOnlyAccessToEvents() override;
  std::expected<bool, PlatformError> requestFullAccessToEvents() override;
  std::optional<StoreCalendar> defaultCalendarForNewEvents() const override;
  // The enabled calendar sources, by identifier.
  QList<StoreCalendar> eventCalendars() const override;
  QList<StoreEvent> events(const EventPredicate& predicate) const override;
  StoreEvent makeEvent() override;
  std::expected<void, PlatformError> save(const StoreEvent& event) override;

  // The bus, the registry and the calendar clients opened so far.
  struct Connection;

 private:
  // The registry and the calendar clients opened so far; null without the server.
  Connection* connection() const;

  mutable std::once_flag connecting_;
  mutable std::unique_ptr<Connection> connection_;
};

}  // namespace quorbel
