/*
 * Maps each CommandLineError to the short phrase that follows the subject in a one-line report,
 * and lists a problem's report parts. Most phrases are worded to read after a file or option name,
 * as in "notes.txt: is not UTF-8 text".
 */
#include "app/CommandLineError.h"

namespace quorbel {

QString description(CommandLineError error) {
  switch (error) {
    case CommandLineError::unknownOption:
      return QStringLiteral("unknown option");
    case CommandLineError::missingValue:
      return QStringLiteral("needs a value");
    case CommandLineError::badInstant:
      return QStringLiteral("is not an ISO 8601 date and time");
    case CommandLineError::unknownTimeZone:
      return QStringLiteral("is not a known IANA time zone");
    case CommandLineError::unknownFormat:
      return QStringLiteral("is not an output format");
    case CommandLineError::noInputs:
      // Stands alone: parseExtractArguments reports it with an empty subject, and reportProblem
      // drops empty parts.
      return QStringLiteral("no input files");
    case CommandLineError::unexpectedArgument:
      return QStringLiteral("unexpected argument");
    case CommandLineError::unreadableFile:
      return QStringLiteral("could not be read");
    case CommandLineError::notRegularFile:
      return QStringLiteral("is not a regular file");
    case CommandLineError::tooLarge:
      return QStringLiteral("is too large");
    case CommandLineError::unsupportedFile:
      return QStringLiteral("is neither text, an image, a PDF document nor an e-mail message");
    case CommandLineError::undecodableText:
      return QStringLiteral("is not UTF-8 text");
    case CommandLineError::undecodableImage:
      return QStringLiteral("is not an image that can be decoded");
    case CommandLineError::imageTooLarge:
      return QStringLiteral("is an image too large to decode");
    case CommandLineError::unreadableEmail:
      return QStringLiteral("Could not read email");
    case CommandLineError::unreadableDocument:
      return QStringLiteral("is not a PDF document that can be read");
  }
  // Reached only for a value outside the enumerators.
  return {};
}

}  // namespace quorbel

namespace quorbel {

QStringList problemParts(const CommandLineProblem& problem) {
  // The reason may be empty, and reportProblem drops empty parts. For example, {"scan.png",
  // unreadableFile, "Permission denied"} becomes "scan.png: could not be read: Permission denied".
  return {problem.subject, description(problem.error), problem.reason};
}

}  // namespace quorbel
