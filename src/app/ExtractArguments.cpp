/*
 * Parses extraction arguments in one pass. Plain words, a lone "-" and everything after "--" are
 * inputs, and "--offline" is a flag. Value options are matched through a pointer to the
 * ExtractArguments field they fill. Options the command does not list, and short options, are
 * reported as unknown; an empty value or no inputs at all is an error.
 */
#include "app/ExtractArguments.h"

namespace quorbel {

namespace {

// --now and --time-zone are always accepted, while --format and --calendar are accepted only when
// commandOptions lists them. For example, --calendar for a command without it returns nullptr,
// which the caller reports as unknownOption.
QString ExtractArguments::*valueOption(const QString& name, const QStringList& commandOptions) {
  if (name == u"--now") return &ExtractArguments::now;
  if (name == u"--time-zone") return &ExtractArguments::timeZone;
  if (!commandOptions.contains(name)) return nullptr;
  if (name == u"--format") return &ExtractArguments::format;
  if (name == u"--calendar") return &ExtractArguments::calendar;
  return nullptr;
}

}  // namespace

std::expected<ExtractArguments, CommandLineProblem> parseExtractArguments(const QStringList& arguments,
                                                                          const QStringList& commandOptions) {
  ExtractArguments parsed;
  bool optionsEnded = false;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments.at(i);
    // A lone "-" is kept as an input rather than read as an option.
    if (optionsEnded || argument == u"-" || !argument.startsWith(u'-')) {
      parsed.inputs.append(argument);
      continue;
    }
    if (argument == u"--") {
      optionsEnded = true;
      continue;
    }
    if (argument == u"--offline") {
      parsed.offline = true;
      continue;
    }
    // For "--time-zone=Europe/Paris", name is "--time-zone" and the value is "Europe/Paris".
    const qsizetype equals = argument.indexOf(u'=');
    const QString name = equals < 0 ? argument : argument.left(equals);
    const auto field = valueOption(name, commandOptions);
    if (!field) return std::unexpected(CommandLineProblem{argument, CommandLineError::unknownOption});
    if (equals >= 0) {
      parsed.*field = argument.mid(equals + 1);
    } else if (i + 1 < arguments.size()) {
      // Without "=", the next argument is consumed as the value even if it starts with "-".
      parsed.*field = arguments.at(++i);
    } else {
      return std::unexpected(CommandLineProblem{name, CommandLineError::missingValue});
    }
    // An empty value, as in "--now=", is refused like a missing one.
    if ((parsed.*field).isEmpty()) return std::unexpected(CommandLineProblem{name, CommandLineError::missingValue});
  }
  // No subject is given, so the report shows only the description.
  if (parsed.inputs.isEmpty()) return std::unexpected(CommandLineProblem{QString(), CommandLineError::noInputs});
  return parsed;
}

}  // namespace quorbel
