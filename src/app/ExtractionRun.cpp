/*
 * Runs an extracting command from start to finish. The command's options and the shared ones are
 * parsed on one parser, and the handler is built from that parser. Then each input is read,
 * extracted and handed to the handler with standard output as its sink. Any failure sets the exit
 * status but never stops the loop.
 */
#include "app/ExtractionRun.h"

#include "app/CommandOutput.h"
#include "app/ExtractionOptions.h"
#include "app/SourceFile.h"
#include "coordination/ExtractionEngine.h"

#include <utility>

namespace quorbel {

namespace {

struct CheckedOptions {
  ExtractionOptions extraction;
  ExtractionHandler handler;
};

std::expected<CheckedOptions, CommandLineProblem> checkedOptions(const ExtractionCommand& command,
                                                                 const QStringList& arguments) {
  QCommandLineParser parser;
  // The command's options go on first so that parseExtractionOptions parses them together with the
  // shared ones, and makeHandler can then read their values from the same parser.
  parser.addOptions(command.options);
  auto options = parseExtractionOptions(parser, command.summary, arguments);
  if (!options) return std::unexpected(options.error());
  auto handler = command.makeHandler(parser);
  if (!handler) return std::unexpected(handler.error());
  return CheckedOptions{std::move(*options), std::move(*handler)};
}

}  // namespace

int runExtractionCommand(const ExtractionCommand& command, const QStringList& arguments) {
  const auto checked = checkedOptions(command, arguments);
  if (!checked) {
    reportProblem(command.summary.name, problemParts(checked.error()));
    return failureStatus;
  }

  ExtractionEngine engine;
  int status = 0;
  for (const QString& input : checked->extraction.inputs) {
    auto source = readSourceFile(input);
    if (!source) {
      reportProblem(command.summary.name, problemParts(source.error()));
      status = failureStatus;
      continue;
    }
    // result() waits for each extraction, so inputs are handled one at a time in the order given.
    // The last request field is the negation of --offline.
    const ExtractionOutcome outcome =
        engine
            .extract({std::move(*source), checked->extraction.now, checked->extraction.timeZoneIdentifier,
                      !checked->extraction.offline})
            .result();
    if (!outcome) {
      // The zone was checked above: only a document that cannot be read comes here.
      reportProblem(command.summary.name,
                    problemParts({input, CommandLineError::unreadableDocument, description(outcome.error())}));
      status = failureStatus;
      continue;
    }
    // The handler's reason is reported as it is, with the input as subject and no
    // CommandLineError.
    const OutputResult result = checked->handler(input, *outcome, writeOutput);
    if (!result) {
      reportProblem(command.summary.name, {input, result.error()});
      status = failureStatus;
    }
  }
  return status;
}

}  // namespace quorbel
