#include "app/AddCommand.h"

#include "app/CalendarExtractionCommand.h"
#include "app/CommandOutput.h"

#include <optional>
#include <variant>

namespace quorbel {

namespace {

// The calendar a save went to, as `quorbel calendars` names it: the one
// asked for, else the default.
QStringList savedCalendar(const CalendarService& service, const std::optional<QString>& calendarID) {
  const auto calendars = service.availableCalendars().result();
  if (!calendars) return {};
  for (const CalendarChoice& calendar : *calendars) {
    if (calendarID ? calendar.id == *calendarID : calendar.isDefault) return {calendar.id, calendar.displayName()};
  }
  return {};
}

InputResult saveDraft(const CalendarService& service, const std::optional<QString>& calendarID, const QString& input,
                      const EventDraft& draft) {
  const CalendarSaveOutcome outcome = service.save(draft, calendarID).result();
  if (std::holds_alternative<SavedToStore>(outcome)) {
    return outputLine(QStringList{QStringLiteral("saved"), input} + savedCalendar(service, calendarID));
  }
  // The export failed too: nothing was kept anywhere, so this input failed.
  if (const auto* failed = std::get_if<ExportFailed>(&outcome)) return std::unexpected(failed->exportReason);
  const auto& exported = std::get<ExportedICS>(outcome);
  return outputLine({QStringLiteral("exported"), input, exported.file.toLocalFile(), exported.reason});
}

}  // namespace

int runAddCommand(const QStringList& arguments) {
  return runCalendarExtractionCommand(
      addCommandSummary, u"The calendar to save into (default: the default one)."_qs,
      [](const CalendarService& service, const std::optional<QString>& calendarID, const QString& input,
         const Extraction& extraction) { return saveDraft(service, calendarID, input, extraction.draft); },
      arguments);
}

}  // namespace quorbel
