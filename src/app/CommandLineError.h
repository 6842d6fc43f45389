#pragma once

#include <QString>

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

}  // namespace quorbel
