#include "app/ExtractionRun.h"

#include "app/CommandOutput.h"
#include "app/SourceFile.h"
#include "coordination/ExtractionEngine.h"
#include "core/TimeZones.h"

#include <QDateTime>
#include <QTimeZone>

#include <optional>
#include <utility>

namespace quorbel {

namespace {

const QCommandLineOption nowOption(u"now"_qs, u"The reference instant for relative dates (default: now)."_qs,
                                   u"ISO8601"_qs);
const QCommandLineOption timeZoneOption(u"time-zone"_qs, u"The zone dates are read in (default: the system's)."_qs,
                                        u"IANA-ID"_qs);
const QCommandLineOption offlineOption(u"offline"_qs, u"Leave links as the source gives them."_qs);

// With an offset or "Z" the text names an instant; without one it is a wall
// time in the request's zone.
std::optional<Instant> instantFromText(const QString& text, const QString& timeZoneIdentifier) {
  QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
  if (!parsed.isValid()) return std::nullopt;
  if (parsed.timeSpec() == Qt::LocalTime) parsed.setTimeZone(QTimeZone(timeZoneIdentifier.toUtf8()));
  return static_cast<Instant>(parsed.toMSecsSinceEpoch()) / 1000;
}

Instant currentInstant() { return static_cast<Instant>(QDateTime::currentMSecsSinceEpoch()) / 1000; }

struct CheckedOptions {
  QStringList inputs;
  QString timeZoneIdentifier;
  Instant now = 0;
  bool offline = false;
  ExtractionHandler handler;
};

// The options checked in the order they are used: the zone first, since the
// reference instant reads it.
std::expected<CheckedOptions, CommandLineProblem> checkedOptions(const ExtractionCommand& command,
                                                                 const QStringList& arguments) {
  QCommandLineParser parser;
  parser.addOptions({nowOption, timeZoneOption, offlineOption});
  parser.addOptions(command.options);
  parser.addPositionalArgument(u"FILE"_qs, u"Text, image or e-mail files; \"-\" reads text from standard input."_qs,
                               u"FILE... | -"_qs);
  const auto inputs = parseCommandLine(parser, command.summary, arguments);
  if (!inputs) return std::unexpected(inputs.error());
  if (inputs->isEmpty()) return std::unexpected(CommandLineProblem{QString(), CommandLineError::noInputs});

  const QString requestedZone = parser.value(timeZoneOption);
  if (!requestedZone.isEmpty() && !isKnownTimeZone(requestedZone)) {
    return std::unexpected(CommandLineProblem{requestedZone, CommandLineError::unknownTimeZone});
  }
  const QString zone = requestedZone.isEmpty() ? systemTimeZoneIdentifier() : requestedZone;
  const QString nowText = parser.value(nowOption);
  const std::optional<Instant> now = nowText.isEmpty() ? currentInstant() : instantFromText(nowText, zone);
  if (!now) return std::unexpected(CommandLineProblem{nowText, CommandLineError::badInstant});
  auto handler = command.makeHandler(parser);
  if (!handler) return std::unexpected(handler.error());
  return CheckedOptions{*inputs, zone, *now, parser.isSet(offlineOption), std::move(*handler)};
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
  for (const QString& input : checked->inputs) {
    const auto source = readSourceFile(input);
    if (!source) {
      reportProblem(command.summary.name, problemParts(source.error()));
      status = failureStatus;
      continue;
    }
    const ExtractionOutcome outcome =
        engine.extract({*source, checked->now, checked->timeZoneIdentifier, !checked->offline}).result();
    if (!outcome) {
      // The zone was checked above: only a document that cannot be read comes here.
      reportProblem(command.summary.name,
                    problemParts({input, CommandLineError::unreadableDocument, description(outcome.error())}));
      status = failureStatus;
      continue;
    }
    const InputResult result = checked->handler(input, *outcome);
    if (!result) {
      reportProblem(command.summary.name, {input, result.error()});
      status = failureStatus;
      continue;
    }
    writeOutput(*result);
  }
  return status;
}

}  // namespace quorbel
