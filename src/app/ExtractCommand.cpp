#include "app/ExtractCommand.h"

#include "app/ExtractArguments.h"
#include "app/ExtractionFormats.h"
#include "app/SourceFlows.h"
#include "coordination/ExtractionServices.h"
#include "core/TimeZones.h"

#include <QDateTime>

#include <cstdio>
#include <optional>

namespace quorbel {

namespace {

constexpr int failureStatus = 2;

void reportProblem(const CommandLineProblem& problem) {
  QStringList parts{description(problem.error)};
  if (!problem.subject.isEmpty()) parts.prepend(problem.subject);
  if (!problem.reason.isEmpty()) parts.append(problem.reason);
  const QString line = parts.join(u": ");
  std::fprintf(stderr, "quorbel extract: %s\n", line.toLocal8Bit().constData());
}

// With an offset or "Z" the text names an instant; without one it is a wall
// time in the current zone.
std::optional<Instant> instantFromText(const QString& text) {
  const QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
  if (!parsed.isValid()) return std::nullopt;
  return static_cast<Instant>(parsed.toMSecsSinceEpoch()) / 1000;
}

Instant currentInstant() { return static_cast<Instant>(QDateTime::currentMSecsSinceEpoch()) / 1000; }

}  // namespace

int runExtractCommand(const QStringList& arguments) {
  const auto parsed = parseExtractArguments(arguments);
  if (!parsed) {
    reportProblem(parsed.error());
    return failureStatus;
  }
  if (!parsed->timeZone.isEmpty() && !makeCurrentTimeZone(parsed->timeZone)) {
    reportProblem({parsed->timeZone, CommandLineError::unknownTimeZone});
    return failureStatus;
  }
  const std::optional<Instant> now = parsed->now.isEmpty() ? currentInstant() : instantFromText(parsed->now);
  if (!now) {
    reportProblem({parsed->now, CommandLineError::badInstant});
    return failureStatus;
  }
  const ExtractionFormatter formatter = extractionFormatter(parsed->format);
  if (!formatter) {
    reportProblem({parsed->format, CommandLineError::unknownFormat});
    return failureStatus;
  }

  // Made after the zone is set: the merger's calendar takes the current zone.
  EventDraftMerger merger = makeEventDraftMerger();
  const ExtractionContext context{merger, *now, parsed->offline ? nullptr : &sharedEventURLResolutionService()};
  int status = 0;
  for (const QString& input : parsed->inputs) {
    const auto source = readSourceFile(input);
    const auto extraction = source ? extractFromSource(*source, context) : std::unexpected(source.error());
    if (!extraction) {
      reportProblem(extraction.error());
      status = failureStatus;
      continue;
    }
    const QByteArray output = formatter(input, *extraction);
    std::fwrite(output.constData(), 1, static_cast<std::size_t>(output.size()), stdout);
    std::fflush(stdout);
  }
  return status;
}

}  // namespace quorbel
