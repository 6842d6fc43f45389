#pragma once

#include <QString>
#include <QStringList>

namespace quorbel {

// What can go wrong on the command line; the message names the option or file.
enum class CommandLineError {
  unknownOption,
  missingValue,
  badInstant,
  unknownTimeZone,
  unknownFormat,
  noInputs,
  unexpectedArgument,
  unreadableFile,
  notRegularFile,
  tooLarge,
  unsupportedFile,
  undecodableText,
  undecodableImage,
  imageTooLarge,
  unreadableEmail,
  unreadableDocument,
};

QString description(CommandLineError error);

struct CommandLineProblem {
  QString subject;  // the option or file the error is about
  CommandLineError error;
  QString reason;  // the system's own words, when it gave some

  bool operator==(const CommandLineProblem&) const = default;
};

// The parts of the problem's one-line report: subject, description, reason.
QStringList problemParts(const CommandLineProblem& problem);

}  // namespace quorbel
