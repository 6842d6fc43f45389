/*
 * Implements `quorbel conflicts` on runCalendarExtractionCommand. For each input's draft, the
 * calendar service lists overlapping events, and each event becomes one tab-separated line.
 */
#include "app/ConflictsCommand.h"

#include "app/CalendarExtractionCommand.h"
#include "app/CommandOutput.h"
#include "core/InternetDateTime.h"

#include <optional>

namespace quorbel {

namespace {

InputResult conflictLines(const CalendarService& service, const std::optional<QString>& calendarID,
                          const EventDraft& draft) {
  // A calendarID of nullopt asks the service to search the default calendar.
  const auto conflicts = service.conflicts(draft, calendarID).result();
  // A service failure becomes this input's error text, and no lines are produced.
  if (!conflicts) return std::unexpected(description(conflicts.error()));
  QByteArray lines;
  for (const CalendarConflict& conflict : *conflicts) {
    // Both times are shown in the draft's own time zone, so they read alongside the extracted
    // event.
    lines += outputLine({formatLocalDateTime(conflict.start, draft.timeZoneIdentifier),
                         formatLocalDateTime(conflict.end, draft.timeZoneIdentifier), conflict.title,
                         conflict.calendarTitle});
  }
  // With no conflicts this is empty, and the input still counts as a success.
  return lines;
}

}  // namespace

int runConflictsCommand(const QStringList& arguments) {
  return runCalendarExtractionCommand(
      conflictsCommandSummary, u"The calendar to look in (default: the default one)."_qs,
      [](const CalendarService& service, const std::optional<QString>& calendarID, const QString&,
         const Extraction& extraction) { return conflictLines(service, calendarID, extraction.draft); },
      arguments);
}

}  // namespace quorbel
