/*
 * Defines the extract command as an extraction command whose one extra option, --format, picks the
 * formatter that each extraction is written with.
 */
#include "app/ExtractCommand.h"

#include "app/ExtractionFormats.h"
#include "app/ExtractionRun.h"

namespace quorbel {

int runExtractCommand(const QStringList& arguments) {
  const QCommandLineOption format(u"format"_qs, u"How each result is written: json (one line) or ics."_qs,
                                  u"json|ics"_qs, u"json"_qs);
  const ExtractionCommand command{
      extractCommandSummary,
      {format},
      [format](const QCommandLineParser& options) -> std::expected<ExtractionHandler, CommandLineProblem> {
        const ExtractionFormatter formatter = extractionFormatter(options.value(format));
        // A null formatter means the value matched no name, and the problem's subject is the value
        // itself, for example "xml".
        if (!formatter)
          return std::unexpected(CommandLineProblem{options.value(format), CommandLineError::unknownFormat});
        return formatter;
      }};
  return runExtractionCommand(command, arguments);
}

}  // namespace quorbel
