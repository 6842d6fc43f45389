#pragma once

#include "core/EventStoreProviding.h"

#include <QList>
#include <QString>

#include <memory>

namespace quorbel {

// Several stores offered as one, in order of preference. Each store's
// calendar identifiers carry the store's prefix, so they stay apart; where
// two would still read the same, the earlier store's calendar is the one
// offered. Access is asked of the stores in turn until one grants it; the
// stores after it offer only the calendars they already hold, so a store that
// makes a calendar for a new user makes it only when no store before it
// answers. The default calendar is the first store's that has one.
class CalendarStores final : public EventStoreProviding {
 public:
  struct Member {
    QString prefix;
    std::shared_ptr<EventStoreProviding> store;
  };

  explicit CalendarStores(QList<Member> members);

  std::expected<bool, PlatformError> requestWriteOnlyAccessToEvents() override;
  std::expected<bool, PlatformError> requestFullAccessToEvents() override;
  std::optional<StoreCalendar> defaultCalendarForNewEvents() const override;
  QList<StoreCalendar> eventCalendars() const override;
  QList<StoreEvent> events(const EventPredicate& predicate) const override;
  StoreEvent makeEvent() override;
  std::expected<void, PlatformError> save(const StoreEvent& event) override;

 private:
  std::expected<bool, PlatformError> requestAccess(
      std::expected<bool, PlatformError> (EventStoreProviding::*request)());
  // The member whose calendar this is, with the store's own identifier.
  std::optional<std::pair<const Member*, QString>> owner(const QString& identifier) const;

  QList<Member> members_;
};

}  // namespace quorbel
