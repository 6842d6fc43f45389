/*
 * Runs calendar work on a pool thread. Each public call captures the shared, immutable Parts
 * (store, .ics exporter and opener) and the draft by value, and returns a future. Listing and
 * conflict queries require full access to events. Saving asks for full access only when a calendar
 * is named, and write-only access otherwise. When the store fails a save, the draft is written to
 * an .ics file and opened, and the outcome says which of these happened.
 */
#include "calendar/CalendarService.h"

#include "core/TextRules.h"
#include "core/TimeZones.h"

#include <QUuid>
#include <QtConcurrent/QtConcurrent>

#include <algorithm>

namespace quorbel {

namespace {

// The store is queried over at least this span after the start, even for a draft that ends sooner
// or at its start.
constexpr Instant shortestQueryWindow = 60;

using AccessRequest = std::expected<bool, PlatformError> (EventStoreProviding::*)();

// Asks for access; a refusal becomes permissionDenied, a failed request passes up.
std::expected<void, CalendarError> requireAccess(EventStoreProviding& store, AccessRequest request) {
  // Calls whichever request the caller passed, full or write-only; a failed request's platform
  // error is passed up as a CalendarError.
  const std::expected<bool, PlatformError> granted = (store.*request)();
  if (!granted) return std::unexpected(granted.error());
  if (!*granted) return std::unexpected(CalendarServiceError::permissionDenied);
  return {};
}

std::optional<StoreCalendar> calendarWithIdentifier(const EventStoreProviding& store,
                                                    const std::optional<QString>& identifier) {
  if (!identifier) return std::nullopt;
  for (const StoreCalendar& calendar : store.eventCalendars()) {
    if (calendar.identifier == *identifier) return calendar;
  }
  return std::nullopt;
}

// Without an end, the draft takes defaultEnd of its start and all-day flag. The start is read
// unchecked, so both callers test it first.
Instant draftEnd(const EventDraft& draft) { return draft.end.value_or(defaultEnd(*draft.start, draft.allDay)); }

CalendarChoice choiceFor(const StoreCalendar& calendar, const std::optional<QString>& defaultIdentifier) {
  CalendarChoice choice{calendar.identifier, calendar.title, std::nullopt, calendar.color,
                        defaultIdentifier == calendar.identifier};
  if (calendar.sourceTitle) {
    if (QString source = trimmed(*calendar.sourceTitle); !source.isEmpty()) choice.sourceTitle = std::move(source);
  }
  return choice;
}

// The default comes first, then titles ignoring case, then accounts, with a missing account
// sorting as empty text before any named one.
bool comesBefore(const CalendarChoice& a, const CalendarChoice& b) {
  if (a.isDefault != b.isDefault) return a.isDefault;
  if (const int byTitle = localizedCaseInsensitiveCompare(a.title, b.title); byTitle != 0) return byTitle < 0;
  return localizedCaseInsensitiveCompare(a.sourceTitle.value_or(QString()), b.sourceTitle.value_or(QString())) < 0;
}

CalendarConflict conflictFor(const StoreEvent& event) {
  const QString title = trimmed(event.title.value_or(QString()));
  // An event without an identifier gets a fresh uppercase UUID. Start and end are read unchecked,
  // and the only caller passes events that have both.
  return {event.identifier.value_or(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()),
          title.isEmpty() ? QStringLiteral("Untitled event") : title,
          *event.start,
          *event.end,
          event.allDay,
          event.calendar ? event.calendar->title : QStringLiteral("Calendar")};
}

}  // namespace

CalendarService::CalendarService(std::shared_ptr<EventStoreProviding> store,
                                 std::shared_ptr<const ICSExporting> icsExporter,
                                 std::shared_ptr<WorkspaceOpening> workspace)
    : parts_(std::make_shared<const Parts>(Parts{std::move(store), std::move(icsExporter), std::move(workspace)})) {}

QFuture<std::expected<QList<CalendarChoice>, CalendarError>> CalendarService::availableCalendars() const {
  // Capturing the shared pointer keeps store, exporter and opener alive until the task ends, even
  // if the service goes first.
  return QtConcurrent::run([parts = parts_] { return listCalendars(*parts); });
}

QFuture<std::expected<QList<CalendarConflict>, CalendarError>> CalendarService::conflicts(
    const EventDraft& draft, const std::optional<QString>& calendarID) const {
  return QtConcurrent::run([parts = parts_, draft, calendarID] { return findConflicts(*parts, draft, calendarID); });
}

QFuture<CalendarSaveOutcome> CalendarService::save(const EventDraft& draft,
                                                   const std::optional<QString>& calendarID) const {
  return QtConcurrent::run([parts = parts_, draft, calendarID] { return saveWithFallback(*parts, draft, calendarID); });
}

std::expected<QList<CalendarChoice>, CalendarError> CalendarService::listCalendars(const Parts& parts) {
  EventStoreProviding& store = *parts.store;
  if (auto access = requireAccess(store, &EventStoreProviding::requestFullAccessToEvents); !access) {
    return std::unexpected(access.error());
  }
  std::optional<QString> defaultIdentifier;
  if (const std::optional<StoreCalendar> fallback = store.defaultCalendarForNewEvents()) {
    defaultIdentifier = fallback->identifier;
  }
  QList<CalendarChoice> choices;
  for (const StoreCalendar& calendar : store.eventCalendars()) choices.append(choiceFor(calendar, defaultIdentifier));
  std::stable_sort(choices.begin(), choices.end(), comesBefore);
  // Checked after the listing: a store without calendars is an error, not an empty list.
  if (choices.isEmpty()) return std::unexpected(CalendarServiceError::noCalendars);
  return choices;
}

std::expected<QList<CalendarConflict>, CalendarError> CalendarService::findConflicts(
    const Parts& parts, const EventDraft& draft, const std::optional<QString>& calendarID) {
  // With no start there is nothing to overlap, so the list is empty and the store is not even
  // asked for access.
  if (!draft.start) return QList<CalendarConflict>();
  EventStoreProviding& store = *parts.store;
  if (auto access = requireAccess(store, &EventStoreProviding::requestFullAccessToEvents); !access) {
    return std::unexpected(access.error());
  }
  std::optional<StoreCalendar> calendar = calendarWithIdentifier(store, calendarID);
  // An absent or unknown identifier falls back to the default calendar; if there is none either,
  // the query covers every calendar.
  if (!calendar) calendar = store.defaultCalendarForNewEvents();

  const Instant start = *draft.start;
  const Instant end = draftEnd(draft);
  // For start 1000 and end 1000, the query runs to 1060; for end 2000 it runs to 2000.
  const Instant queryEnd = start + shortestQueryWindow >= end ? start + shortestQueryWindow : end;
  const EventPredicate predicate = store.predicateForEvents(
      start, queryEnd, calendar ? std::optional(QList<StoreCalendar>{*calendar}) : std::nullopt,
      knownTimeZoneOrSystem(draft.timeZoneIdentifier));

  QList<CalendarConflict> conflicts;
  for (const StoreEvent& event : store.events(predicate)) {
    // Events that only touch the draft do not overlap it.
    if (event.start && event.end && *event.end > start && *event.start < end) conflicts.append(conflictFor(event));
  }
  // A stable sort keeps the store's order among events with equal starts.
  std::stable_sort(conflicts.begin(), conflicts.end(),
                   [](const CalendarConflict& a, const CalendarConflict& b) { return a.start < b.start; });
  return conflicts;
}

CalendarSaveOutcome CalendarService::saveWithFallback(const Parts& parts, const EventDraft& draft,
                                                      const std::optional<QString>& calendarID) {
  const std::expected<void, CalendarError> saved = saveToEventStore(parts, draft, calendarID);
  if (saved) return SavedToStore{};
  const std::expected<QUrl, ICSExportError> exported = parts.icsExporter->exportDraft(draft);
  // Both reasons are kept, and the file is opened only after a successful export.
  if (!exported) return ExportFailed{description(saved.error()), description(exported.error())};
  parts.workspace->open(*exported);
  return ExportedICS{*exported, description(saved.error())};
}

std::expected<void, CalendarError> CalendarService::saveToEventStore(const Parts& parts, const EventDraft& draft,
                                                                     const std::optional<QString>& calendarID) {
  // A missing start fails before any access request, so saveWithFallback goes on to the .ics
  // export.
  if (!draft.start) return std::unexpected(CalendarServiceError::missingStartDate);
  EventStoreProviding& store = *parts.store;
  std::optional<StoreCalendar> calendar;
  // Finding a named calendar needs full access to read the calendars, and an unknown name is an
  // error rather than a fall back to the default. Reaching the default alone needs only write-only
  // access.
  if (calendarID) {
    if (auto access = requireAccess(store, &EventStoreProviding::requestFullAccessToEvents); !access) {
      return std::unexpected(access.error());
    }
    calendar = calendarWithIdentifier(store, calendarID);
    if (!calendar) return std::unexpected(CalendarServiceError::selectedCalendarUnavailable);
  } else {
    if (auto access = requireAccess(store, &EventStoreProviding::requestWriteOnlyAccessToEvents); !access) {
      return std::unexpected(access.error());
    }
    calendar = store.defaultCalendarForNewEvents();
    if (!calendar) return std::unexpected(CalendarServiceError::noDefaultCalendar);
  }

  StoreEvent event = store.makeEvent();
  event.calendar = calendar;
  // A title of only whitespace becomes the untitled title; any other title is stored as the draft
  // has it, untrimmed.
  event.title = trimmed(draft.title).isEmpty() ? QString::fromUtf16(untitledEventTitle) : draft.title;
  event.start = draft.start;
  event.end = draftEnd(draft);
  event.allDay = draft.allDay;
  // An unknown time zone identifier is replaced by the system's zone, as in the conflict query.
  event.timeZoneIdentifier = knownTimeZoneOrSystem(draft.timeZoneIdentifier);
  event.location = draft.location;
  event.url = draft.url;
  event.notes = draft.notesForExport();
  if (auto written = store.save(event); !written) return std::unexpected(written.error());
  return {};
}

}  // namespace quorbel
