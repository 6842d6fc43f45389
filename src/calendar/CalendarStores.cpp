/*
 * Joins several event stores into one by prefixing each member's calendar identifiers and routing
 * calls back by that prefix. Listing, default lookup and event queries walk the members in order,
 * adding or stripping the prefix. owner is the shared step that maps a prefixed identifier to its
 * member and own identifier, asking that member for its calendars on each call. Saving goes only
 * to the owning member, and new events come from the first member.
 */
#include "calendar/CalendarStores.h"

#include <QSet>

namespace quorbel {

namespace {

StoreCalendar withPrefix(StoreCalendar calendar, const QString& prefix) {
  calendar.identifier.prepend(prefix);
  return calendar;
}

}  // namespace

CalendarStores::CalendarStores(QList<Member> members) : members_(std::move(members)) {}

std::expected<bool, PlatformError> CalendarStores::requestAccess(
    std::expected<bool, PlatformError> (EventStoreProviding::*request)()) {
  // Starts as false, so with no members the answer is false and nothing is asked.
  std::expected<bool, PlatformError> answer = false;
  for (const Member& member : members_) {
    answer = (*member.store.*request)();
    // A grant ends the walk and later stores are never asked; an error is only kept while the walk
    // goes on.
    if (answer && *answer) return true;
  }
  // Refused everywhere: the answer of the last store, the one the others fall back to.
  return answer;
}

std::expected<bool, PlatformError> CalendarStores::requestWriteOnlyAccessToEvents() {
  return requestAccess(&EventStoreProviding::requestWriteOnlyAccessToEvents);
}

std::expected<bool, PlatformError> CalendarStores::requestFullAccessToEvents() {
  return requestAccess(&EventStoreProviding::requestFullAccessToEvents);
}

std::optional<StoreCalendar> CalendarStores::defaultCalendarForNewEvents() const {
  for (const Member& member : members_) {
    if (auto calendar = member.store->defaultCalendarForNewEvents()) {
      StoreCalendar offered = withPrefix(std::move(*calendar), member.prefix);
      // A calendar shadowed by an earlier store's is not this store's to offer.
      if (const auto found = owner(offered.identifier); found && found->first == &member) return offered;
    }
  }
  return std::nullopt;
}

QList<StoreCalendar> CalendarStores::eventCalendars() const {
  QList<StoreCalendar> calendars;
  QSet<QString> offered;
  for (const Member& member : members_) {
    for (const StoreCalendar& calendar : member.store->eventCalendars()) {
      StoreCalendar prefixed = withPrefix(calendar, member.prefix);
      // A duplicate after prefixing keeps the earlier member's calendar, the same one owner
      // resolves to.
      if (offered.contains(prefixed.identifier)) continue;
      offered.insert(prefixed.identifier);
      calendars.append(std::move(prefixed));
    }
  }
  return calendars;
}

std::optional<std::pair<const CalendarStores::Member*, QString>> CalendarStores::owner(
    const QString& identifier) const {
  for (const Member& member : members_) {
    if (!identifier.startsWith(member.prefix)) continue;
    // Matching against the member's current calendars means a prefix two members share, such as an
    // empty one, falls through to the next member when this one lacks the calendar.
    const QString own = identifier.mid(member.prefix.size());
    for (const StoreCalendar& calendar : member.store->eventCalendars()) {
      if (calendar.identifier == own) return std::pair{&member, own};
    }
  }
  return std::nullopt;
}

QList<StoreEvent> CalendarStores::events(const EventPredicate& predicate) const {
  const QList<StoreCalendar> wanted = predicate.calendars.value_or(eventCalendars());
  QList<StoreEvent> events;
  for (const Member& member : members_) {
    QList<StoreCalendar> asked;
    for (const StoreCalendar& calendar : wanted) {
      // Each wanted calendar goes, unprefixed, only to its owner; a member owning none of them is
      // not queried at all.
      if (const auto found = owner(calendar.identifier); found && found->first == &member) {
        StoreCalendar own = calendar;
        own.identifier = found->second;
        asked.append(std::move(own));
      }
    }
    if (asked.isEmpty()) continue;
    for (StoreEvent event : member.store->events(
             member.store->predicateForEvents(predicate.start, predicate.end, asked, predicate.timeZoneIdentifier))) {
      // The prefix is put back so the event's calendar matches the identifiers this store offers.
      if (event.calendar) event.calendar = withPrefix(std::move(*event.calendar), member.prefix);
      events.append(std::move(event));
    }
  }
  return events;
}

StoreEvent CalendarStores::makeEvent() {
  if (members_.isEmpty()) return {};
  return members_.front().store->makeEvent();
}

std::expected<void, PlatformError> CalendarStores::save(const StoreEvent& event) {
  // An event with no calendar, or one that no member owns, fails before any store is touched.
  const auto found = event.calendar ? owner(event.calendar->identifier) : std::nullopt;
  if (!found) return std::unexpected(PlatformError{QStringLiteral("The calendar was not found.")});
  StoreEvent own = event;
  own.calendar->identifier = found->second;
  return found->first->store->save(own);
}

}  // namespace quorbel
