#include "app/ConflictsCommand.h"

#include "app/CommandOutput.h"
#include "app/ExtractionRun.h"
#include "app/UserCalendars.h"
#include "core/InternetDateTime.h"

#include <optional>

namespace quorbel {

namespace {

InputResult conflictLines(const CalendarService& service, const std::optional<QString>& calendarID,
                          const EventDraft& draft) {
  const auto conflicts = service.conflicts(draft, calendarID).result();
  if (!conflicts) return std::unexpected(description(conflicts.error()));
  QByteArray lines;
  for (const CalendarConflict& conflict : *conflicts) {
    lines += outputLine({formatLocalDateTime(conflict.start, draft.timeZoneIdentifier),
                         formatLocalDateTime(conflict.end, draft.timeZoneIdentifier), conflict.title,
                         conflict.calendarTitle});
  }
  return lines;
}

}  // namespace

int runConflictsCommand(const QStringList& arguments) {
  const QCommandLineOption calendar(u"calendar"_qs, u"The calendar to look in (default: the default one)."_qs,
                                    u"ID"_qs);
  const ExtractionCommand command{
      conflictsCommandSummary,
      {calendar},
      [calendar](const QCommandLineParser& options) -> std::expected<ExtractionHandler, CommandLineProblem> {
        const std::optional<QString> calendarID =
            options.isSet(calendar) ? std::optional(options.value(calendar)) : std::nullopt;
        return [service = userCalendarService(), calendarID](const QString&, const Extraction& extraction) {
          return conflictLines(service, calendarID, extraction.draft);
        };
      }};
  return runExtractionCommand(command, arguments);
}

}  // namespace quorbel
