#include "app/ConflictsCommand.h"

#include "app/CommandOutput.h"
#include "app/ExtractionJson.h"
#include "app/ExtractionRun.h"
#include "app/UserCalendars.h"

#include <optional>

namespace quorbel {

namespace {

InputResult conflictLines(const CalendarService& service, const std::optional<QString>& calendarID,
                          const EventDraft& draft) {
  const auto conflicts = service.conflicts(draft, calendarID).result();
  if (!conflicts) return std::unexpected(description(conflicts.error()));
  QByteArray lines;
  for (const CalendarConflict& conflict : *conflicts) {
    lines +=
        outputLine({localDateTimeText(conflict.start, draft.timeZoneIdentifier),
                    localDateTimeText(conflict.end, draft.timeZoneIdentifier), conflict.title, conflict.calendarTitle});
  }
  return lines;
}

}  // namespace

int runConflictsCommand(const QStringList& arguments) {
  const ExtractionCommand command{
      QStringLiteral("conflicts"),
      {QStringLiteral("--calendar")},
      [](const ExtractArguments& options) -> std::expected<ExtractionHandler, CommandLineProblem> {
        const std::optional<QString> calendarID =
            options.calendar.isEmpty() ? std::nullopt : std::optional(options.calendar);
        return [service = userCalendarService(), calendarID](const QString&, const Extraction& extraction) {
          return conflictLines(service, calendarID, extraction.draft);
        };
      }};
  return runExtractionCommand(command, arguments);
}

}  // namespace quorbel
