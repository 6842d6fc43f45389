/*
 * Implements the fake store's gates. holdQueries turns holding on, open adds a start to the set of
 * open gates and wakes every waiting query, and events lets a query through once holding is off or
 * its start's gate is open. One mutex guards the hold flag, the gates, the answer count and the
 * saved events, so the test thread and whatever thread runs a query meet there. Gates are never
 * closed again, and holding cannot be turned off.
 */
#include "ReviewTestSupport.h"

#include <chrono>

namespace quorbel::testing {

void FakeEventStore::holdQueries() {
  const std::lock_guard lock(mutex_);
  holding_ = true;
}

void FakeEventStore::open(Instant start) {
  {
    const std::lock_guard lock(mutex_);
    openGates_.insert(start);
  }
  // Notifying after the lock is released lets woken queries take the mutex at once.
  gateOpened_.notify_all();
}

int FakeEventStore::answeredQueries() const {
  const std::lock_guard lock(mutex_);
  return answered_;
}

QList<StoreEvent> FakeEventStore::savedEvents() const {
  const std::lock_guard lock(mutex_);
  return saved_;
}

QList<StoreEvent> FakeEventStore::events(const EventPredicate& predicate) const {
  std::unique_lock lock(mutex_);
  // Bounded, so a test that forgets a gate fails instead of hanging.
  gateOpened_.wait_for(lock, std::chrono::seconds(20),
                       [&] { return !holding_ || openGates_.contains(predicate.start); });
  ++answered_;
  StoreEvent found;
  found.identifier = conflictTitleFor(predicate.start);
  found.title = conflictTitleFor(predicate.start);
  // The found event runs ten minutes either side of the query's start, so it always overlaps it: a
  // query from 10:00 gets 09:50 to 10:10.
  found.start = predicate.start - 600;
  found.end = predicate.start + 600;
  found.calendar = calendars.isEmpty() ? std::nullopt : std::optional(calendars.first());
  return {found};
}

std::expected<void, PlatformError> FakeEventStore::save(const StoreEvent& event) {
  const std::lock_guard lock(mutex_);
  saved_.append(event);
  // Every event is recorded, even when saveResult holds an error; a default saveResult means
  // success.
  return saveResult;
}

StoreCalendar storeCalendar(const QString& id, const QString& title, std::optional<QString> account) {
  return {id, title, std::move(account), std::nullopt};
}

QString conflictTitleFor(Instant start) { return QStringLiteral("event at %1").arg(static_cast<qint64>(start)); }

}  // namespace quorbel::testing
