/*
 * Parses the options that every extracting command shares into the inputs, a checked zone
 * identifier, a reference instant and the offline flag. The command's own options must already be
 * on the parser, since they are parsed in the same pass. The zone is settled before the instant
 * because a --now without an offset is read in that zone.
 */
#include "app/ExtractionOptions.h"

#include "core/TimeZones.h"

#include <QDateTime>
#include <QTimeZone>

#include <optional>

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
  // Text that Qt cannot read as an ISO date-time, with or without milliseconds, gives an invalid
  // value and so no instant.
  if (!parsed.isValid()) return std::nullopt;
  // Qt::LocalTime marks text without an offset. Setting the zone keeps its wall time and reads it
  // in the requested or system zone instead.
  if (parsed.timeSpec() == Qt::LocalTime) parsed.setTimeZone(QTimeZone(timeZoneIdentifier.toUtf8()));
  return static_cast<Instant>(parsed.toMSecsSinceEpoch()) / 1000;
}

Instant currentInstant() { return static_cast<Instant>(QDateTime::currentMSecsSinceEpoch()) / 1000; }

}  // namespace

std::expected<ExtractionOptions, CommandLineProblem> parseExtractionOptions(QCommandLineParser& parser,
                                                                            const CommandSummary& command,
                                                                            const QStringList& arguments) {
  parser.addOptions({nowOption, timeZoneOption, offlineOption});
  parser.addPositionalArgument(u"FILE"_qs, u"Text, image or e-mail files; \"-\" reads text from standard input."_qs,
                               u"FILE... | -"_qs);
  const auto inputs = parseCommandLine(parser, command, arguments);
  if (!inputs) return std::unexpected(inputs.error());
  // The arguments parsed but named no file, so the problem has no subject.
  if (inputs->isEmpty()) return std::unexpected(CommandLineProblem{QString(), CommandLineError::noInputs});

  const QString requestedZone = parser.value(timeZoneOption);
  // An empty value means the system's zone, so only a zone that is named is looked up.
  if (!requestedZone.isEmpty() && !isKnownTimeZone(requestedZone)) {
    return std::unexpected(CommandLineProblem{requestedZone, CommandLineError::unknownTimeZone});
  }
  const QString zone = requestedZone.isEmpty() ? systemTimeZoneIdentifier() : requestedZone;
  const QString nowText = parser.value(nowOption);
  // An empty --now means the present. A given text that does not parse is reported with that text
  // as the subject.
  const std::optional<Instant> now = nowText.isEmpty() ? currentInstant() : instantFromText(nowText, zone);
  if (!now) return std::unexpected(CommandLineProblem{nowText, CommandLineError::badInstant});
  return ExtractionOptions{*inputs, zone, *now, parser.isSet(offlineOption)};
}

}  // namespace quorbel
