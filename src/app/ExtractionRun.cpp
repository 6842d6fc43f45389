#include "app/ExtractionRun.h"

#include "app/CommandOutput.h"
#include "app/SourceFlows.h"
#include "coordination/ExtractionServices.h"
#include "core/TimeZones.h"

#include <QDateTime>

#include <optional>
#include <utility>

namespace quorbel {

namespace {

// With an offset or "Z" the text names an instant; without one it is a wall
// time in the current zone.
std::optional<Instant> instantFromText(const QString& text) {
  const QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
  if (!parsed.isValid()) return std::nullopt;
  return static_cast<Instant>(parsed.toMSecsSinceEpoch()) / 1000;
}

QStringList problemParts(const CommandLineProblem& problem) {
  return {problem.subject, description(problem.error), problem.reason};
}

Instant currentInstant() { return static_cast<Instant>(QDateTime::currentMSecsSinceEpoch()) / 1000; }

// The options checked in the order they are used: the zone first, since the
// reference instant and the handler read it.
std::expected<std::pair<Instant, ExtractionHandler>, CommandLineProblem> checkedOptions(
    const ExtractionCommand& command, const ExtractArguments& arguments) {
  if (!arguments.timeZone.isEmpty() && !makeCurrentTimeZone(arguments.timeZone)) {
    return std::unexpected(CommandLineProblem{arguments.timeZone, CommandLineError::unknownTimeZone});
  }
  const std::optional<Instant> now = arguments.now.isEmpty() ? currentInstant() : instantFromText(arguments.now);
  if (!now) return std::unexpected(CommandLineProblem{arguments.now, CommandLineError::badInstant});
  auto handler = command.makeHandler(arguments);
  if (!handler) return std::unexpected(handler.error());
  return std::pair(*now, std::move(*handler));
}

}  // namespace

int runExtractionCommand(const ExtractionCommand& command, const QStringList& arguments) {
  const auto parsed = parseExtractArguments(arguments, command.commandOptions);
  const auto checked = parsed ? checkedOptions(command, *parsed) : std::unexpected(parsed.error());
  if (!checked) {
    reportProblem(command.name, problemParts(checked.error()));
    return failureStatus;
  }
  const auto& [now, handler] = *checked;

  // Made after the zone is set: the merger's calendar takes the current zone.
  EventDraftMerger merger = makeEventDraftMerger();
  const ExtractionContext context{merger, now, parsed->offline ? nullptr : &sharedEventURLResolutionService()};
  int status = 0;
  for (const QString& input : parsed->inputs) {
    const auto source = readSourceFile(input);
    const auto extraction = source ? extractFromSource(*source, context) : std::unexpected(source.error());
    if (!extraction) {
      reportProblem(command.name, problemParts(extraction.error()));
      status = failureStatus;
      continue;
    }
    const InputResult result = handler(input, *extraction);
    if (!result) {
      reportProblem(command.name, {input, result.error()});
      status = failureStatus;
      continue;
    }
    writeOutput(*result);
  }
  return status;
}

}  // namespace quorbel
