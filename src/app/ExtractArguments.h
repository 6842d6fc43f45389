#pragma once

#include "app/CommandLineError.h"

#include <QString>
#include <QStringList>

#include <expected>

namespace quorbel {

struct ExtractArguments {
  QString now;       // ISO 8601; empty: the current instant
  QString timeZone;  // IANA identifier; empty: the system's zone
  QString format = QStringLiteral("json");
  QString calendar;  // a calendar identifier; empty: the default calendar
  bool offline = false;
  QStringList inputs;  // file names, "-" for standard input

  bool operator==(const ExtractArguments&) const = default;
};

struct CommandLineProblem {
  QString subject;  // the option or file the error is about
  CommandLineError error;
  QString reason;  // the system's own words, when it gave some

  bool operator==(const CommandLineProblem&) const = default;
};

// Every extracting command takes --now, --time-zone and --offline; each adds
// the value options it names here ("--format", "--calendar"). Options take
// their value as the next argument or after "=", and "--" ends them. Values
// are only split off here; they are checked where they are used.
std::expected<ExtractArguments, CommandLineProblem> parseExtractArguments(const QStringList& arguments,
                                                                          const QStringList& commandOptions);

}  // namespace quorbel
