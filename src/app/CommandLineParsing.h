#pragma once

#include "app/CommandLineError.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <expected>

namespace quorbel {

// What --help says about one `quorbel` command.
struct CommandSummary {
  QString name;         // "extract"
  QString synopsis;     // what follows the name in the usage line
  QString description;  // one or two sentences
};

// Parses the arguments after the command's name with the options already
// added to the parser, plus --help and --version, and gives the positional
// arguments. --help and --version print to standard output and end the
// process with status 0, as command-line users expect. A value option given
// an empty value counts as one without a value.
std::expected<QStringList, CommandLineProblem> parseCommandLine(QCommandLineParser& parser,
                                                                const CommandSummary& command,
                                                                const QStringList& arguments);

}  // namespace quorbel
