#include "app/ExtractCommand.h"

#include "app/ExtractionFormats.h"
#include "app/ExtractionRun.h"

namespace quorbel {

int runExtractCommand(const QStringList& arguments) {
  const ExtractionCommand command{
      QStringLiteral("extract"),
      {QStringLiteral("--format")},
      [](const ExtractArguments& options) -> std::expected<ExtractionHandler, CommandLineProblem> {
        const ExtractionFormatter formatter = extractionFormatter(options.format);
        if (!formatter) return std::unexpected(CommandLineProblem{options.format, CommandLineError::unknownFormat});
        return formatter;
      }};
  return runExtractionCommand(command, arguments);
}

}  // namespace quorbel
