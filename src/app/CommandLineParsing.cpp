#include "app/CommandLineParsing.h"

#include "app/CommandOutput.h"

#include <cstdlib>

namespace quorbel {

namespace {

// The option as the user wrote it, with its value when it came after "=".
QString writtenOption(const QStringList& arguments, const QString& name) {
  const QString dashed = (name.size() == 1 ? u"-"_qs : u"--"_qs) + name;
  for (const QString& argument : arguments) {
    if (argument == u"--") break;
    if (argument.section(u'=', 0, 0) == dashed) return argument;
  }
  return dashed;
}

[[noreturn]] void printHelp(const QCommandLineParser& parser, const CommandSummary& command) {
  QString text = parser.helpText();
  // Qt's usage line names the program alone; ours names the command too.
  text.replace(0, text.indexOf(u'\n'), u"Usage: quorbel "_qs + command.name + u' ' + command.synopsis);
  writeOutput(text.toUtf8());
  std::exit(EXIT_SUCCESS);
}

}  // namespace

std::expected<QStringList, CommandLineProblem> parseCommandLine(QCommandLineParser& parser,
                                                                const CommandSummary& command,
                                                                const QStringList& arguments) {
  parser.setApplicationDescription(command.description);
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  if (!parser.parse(QStringList{u"quorbel"_qs} + arguments)) {
    if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty()) {
      return std::unexpected(
          CommandLineProblem{writtenOption(arguments, unknown.first()), CommandLineError::unknownOption});
    }
    // Qt names no option when a value is missing; it can only be the last argument.
    return std::unexpected(CommandLineProblem{arguments.last(), CommandLineError::missingValue});
  }
  if (parser.isSet(help)) printHelp(parser, command);
  if (parser.isSet(version)) parser.showVersion();
  for (const QString& name : parser.optionNames()) {
    const QStringList values = parser.values(name);
    if (values.contains(QString())) {
      return std::unexpected(
          CommandLineProblem{writtenOption(arguments, name).section(u'=', 0, 0), CommandLineError::missingValue});
    }
  }
  return parser.positionalArguments();
}

}  // namespace quorbel
