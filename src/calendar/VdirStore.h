#pragma once

#include "calendar/VdirEventCache.h"
#include "core/EventStoreProviding.h"

#include <QString>

#include <mutex>

namespace quorbel {

// The local calendar store: a vdir, the folder layout that khal and vdirsyncer
// share, so saved events show up in those tools and sync through vdirsyncer.
// Each calendar is a folder of one .ics file per event (see VdirLayout.h).
//
// Access is granted when the root can be created and written; a root without
// any calendar then gets one, "Personal". The default calendar for new events
// is the first writable calendar by title (ties by identifier), so with the
// calendar made here it is "Personal".
class VdirStore final : public EventStoreProviding {
 public:
  explicit VdirStore(QString root);

  // $XDG_DATA_HOME/calendars, by default ~/.local/share/calendars.
  static QString defaultRoot();

  std::expected<bool, PlatformError> requestWriteOnlyAccessToEvents() override;
  std::expected<bool, PlatformError> requestFullAccessToEvents() override;
  std::optional<StoreCalendar> defaultCalendarForNewEvents() const override;
  QList<StoreCalendar> eventCalendars() const override;
  QList<StoreEvent> events(const EventPredicate& predicate) const override;
  StoreEvent makeEvent() override;
  std::expected<void, PlatformError> save(const StoreEvent& event) override;

 private:
  bool prepareRoot();

  QString root_;
  std::mutex preparing_;
  // Queries run on the pool while the store itself stays const.
  mutable VdirEventCache cache_;
};

}  // namespace quorbel
