#pragma once

#include "app/CommandLineError.h"
#include "app/CommandLineParsing.h"
#include "core/Instant.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <expected>

namespace quorbel {

// What every extracting command reads from its command line: the inputs, and
// the reference instant and zone each extraction is read against.
struct ExtractionOptions {
  QStringList inputs;
  QString timeZoneIdentifier;
  Instant now = 0;
  bool offline = false;  // leave links as the source gives them
};

// Adds --now, --time-zone, --offline and the inputs to the parser (which may
// hold the command's own options), parses the arguments and checks them in
// the order they are used: the zone first, since the reference instant reads it.
std::expected<ExtractionOptions, CommandLineProblem> parseExtractionOptions(QCommandLineParser& parser,
                                                                            const CommandSummary& command,
                                                                            const QStringList& arguments);

}  // namespace quorbel
