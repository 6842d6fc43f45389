/*
 * Wraps the shared extraction command with a --calendar option. The option is read once after
 * parsing. The handler built from it passes the user's calendar service, the optional calendar id,
 * and each input with its extraction to the caller's handler. It then writes that handler's lines
 * or passes its error on.
 */
#include "app/CalendarExtractionCommand.h"

#include "app/UserCalendars.h"

namespace quorbel {

int runCalendarExtractionCommand(const CommandSummary& summary, const QString& calendarOptionHelp,
                                 CalendarExtractionHandler handler, const QStringList& arguments) {
  const QCommandLineOption calendar(u"calendar"_qs, calendarOptionHelp, u"ID"_qs);
  const ExtractionCommand command{
      summary,
      {calendar},
      [calendar, handler = std::move(handler)](
          const QCommandLineParser& options) -> std::expected<ExtractionHandler, CommandLineProblem> {
        // An absent option gives nullopt, which the handler takes to mean the default calendar.
        const std::optional<QString> calendarID =
            options.isSet(calendar) ? std::optional(options.value(calendar)) : std::nullopt;
        // The calendar service is obtained once, when the handler is built, and shared by every
        // input.
        return [service = userCalendarService(), calendarID, handler](
                   const QString& input, const Extraction& extraction, const OutputSink& output) -> OutputResult {
          const InputResult lines = handler(service, calendarID, input, extraction);
          if (!lines) return std::unexpected(lines.error());
          // Output is written only after the handler has produced the whole input's lines, so a
          // failed input writes nothing.
          output(*lines);
          return {};
        };
      }};
  return runExtractionCommand(command, arguments);
}

}  // namespace quorbel
