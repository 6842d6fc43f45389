/*
 * Implements `quorbel calendars`. Any argument is rejected; otherwise the available calendars are
 * read once and written as tab-separated lines, each with its swatch colour in hex.
 */
#include "app/CalendarsCommand.h"

#include "app/CommandLineError.h"
#include "app/CommandOutput.h"
#include "app/UserCalendars.h"

#include <algorithm>
#include <cmath>

namespace quorbel {

namespace {

// Components are fractions that are clamped to 0..1, scaled to 0..255 and rounded. For example,
// green 0.5 gives 127.5, which rounds to 128 ("80"); red 1, green 0.5, blue 0 and alpha 1 yields
// "#FF8000".
QString colourText(const std::optional<CalendarSwatch>& swatch) {
  if (!swatch) return QStringLiteral("-");
  const auto byte = [](double component) {
    return static_cast<int>(std::lround(std::clamp(component, 0.0, 1.0) * 255));
  };
  const auto hex = [](int value) { return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper(); };
  QString text = u'#' + hex(byte(swatch->red)) + hex(byte(swatch->green)) + hex(byte(swatch->blue));
  if (const int alpha = byte(swatch->alpha); alpha != 255) text += hex(alpha);
  return text;
}

}  // namespace

int runCalendarsCommand(const QStringList& arguments) {
  const QString& command = calendarsCommandSummary.name;
  QCommandLineParser parser;
  const auto positional = parseCommandLine(parser, calendarsCommandSummary, arguments);
  if (!positional || !positional->isEmpty()) {
    // It takes no options and no arguments besides --help and --version.
    const QString extra = positional ? positional->first() : positional.error().subject;
    reportProblem(command, {extra, description(CommandLineError::unexpectedArgument)});
    return failureStatus;
  }
  const auto calendars = userCalendarService().availableCalendars().result();
  if (!calendars) {
    // The store's error is reported through its own description, with no subject.
    reportProblem(command, {description(calendars.error())});
    return failureStatus;
  }
  QByteArray output;
  for (const CalendarChoice& calendar : *calendars) {
    output += outputLine({calendar.id, colourText(calendar.swatch), calendar.displayName()});
  }
  // All lines go out in one write once every calendar has been formatted.
  writeOutput(output);
  return 0;
}

}  // namespace quorbel
