#pragma once

#include "calendar/CalendarChoice.h"
#include "calendar/CalendarConflict.h"
#include "calendar/CalendarSaveOutcome.h"
#include "calendar/CalendarServiceError.h"
#include "core/EventDraft.h"
#include "core/EventStoreProviding.h"
#include "core/ICSExporting.h"
#include "core/WorkspaceOpening.h"

#include <QFuture>
#include <QList>

#include <expected>
#include <memory>
#include <optional>

namespace quorbel {

// The one door to the user's calendars: lists them, finds events that overlap
// a draft, and saves a draft, falling back to an opened .ics file when the
// store cannot take it. Every operation runs on the shared thread pool; the
// service holds no mutable state, so calls may overlap.
class CalendarService {
 public:
  CalendarService(std::shared_ptr<EventStoreProviding> store, std::shared_ptr<const ICSExporting> icsExporter,
                  std::shared_ptr<WorkspaceOpening> workspace);

  // The calendars, the default first, then by title and account.
  QFuture<std::expected<QList<CalendarChoice>, CalendarError>> availableCalendars() const;

  // Events overlapping the draft in the chosen calendar (else the default,
  // else all calendars), earliest first. Empty at once for a draft without start.
  QFuture<std::expected<QList<CalendarConflict>, CalendarError>> conflicts(
      const EventDraft& draft, const std::optional<QString>& calendarID) const;

  // Never fails: a store failure ends in an exported, opened .ics file.
  QFuture<CalendarSaveOutcome> save(const EventDraft& draft, const std::optional<QString>& calendarID) const;

 private:
  struct Parts {
    std::shared_ptr<EventStoreProviding> store;
    std::shared_ptr<const ICSExporting> icsExporter;
    std::shared_ptr<WorkspaceOpening> workspace;
  };

  static std::expected<QList<CalendarChoice>, CalendarError> listCalendars(const Parts& parts);
  static std::expected<QList<CalendarConflict>, CalendarError> findConflicts(const Parts& parts,
                                                                             const EventDraft& draft,
                                                                             const std::optional<QString>& calendarID);
  static CalendarSaveOutcome saveWithFallback(const Parts& parts, const EventDraft& draft,
                                              const std::optional<QString>& calendarID);
  static std::expected<void, CalendarError> saveToEventStore(const Parts& parts, const EventDraft& draft,
                                                             const std::optional<QString>& calendarID);

  std::shared_ptr<const Parts> parts_;
};

}  // namespace quorbel
