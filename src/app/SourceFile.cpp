#include "app/SourceFile.h"

#include "core/BoundedFileReading.h"
#include "input/ImageLoader.h"

#include <QMimeDatabase>
#include <QStringDecoder>

namespace quorbel {

namespace {

// Far above any invitation; it keeps a stray log from filling memory.
constexpr qint64 textLimit = 64 * 1024 * 1024;

bool isEmailType(const QMimeType& type) { return type.inherits(QStringLiteral("message/rfc822")); }

std::expected<ExtractionSource, CommandLineProblem> textSource(const QString& name, const QByteArray& bytes) {
  const auto text = decodedText(bytes);
  if (!text) return std::unexpected(CommandLineProblem{name, text.error()});
  return TextSource{*text};
}

std::expected<ExtractionSource, CommandLineProblem> imageSource(const QString& name, const QByteArray& bytes) {
  const auto image = imageFromData(bytes);
  if (const auto* tooLarge = image ? nullptr : std::get_if<ImageTooLarge>(&image.error())) {
    const QString size = QStringLiteral("%1 × %2 pixels").arg(tooLarge->pixels.width()).arg(tooLarge->pixels.height());
    return std::unexpected(CommandLineProblem{name, CommandLineError::imageTooLarge, size});
  }
  if (!image) return std::unexpected(CommandLineProblem{name, CommandLineError::undecodableImage});
  return ImageSource{*image};
}

// A message that cannot be read is reported as such, with the system's reason,
// since its name already says what it is.
CommandLineProblem readingProblem(const QString& name, const QString& reason) {
  if (isEmailType(QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension)))
    return {name, CommandLineError::unreadableEmail, reason};
  return {name, CommandLineError::unreadableFile};
}

CommandLineProblem tooLarge(const QString& name, const QString& what, qint64 limit) {
  return {name, CommandLineError::tooLarge, QStringLiteral("%1 may have at most %2").arg(what, megabytes(limit))};
}

CommandLineProblem failureProblem(const QString& name, const FileReadFailure& failure) {
  switch (failure.failureCase) {
    case FileReadFailure::Case::notRegularFile:
      return {name, CommandLineError::notRegularFile};
    case FileReadFailure::Case::tooLarge:
      return tooLarge(name, name == u"-" ? QStringLiteral("a text") : QStringLiteral("a file"),
                      name == u"-" ? textLimit : inputFileLimit);
    case FileReadFailure::Case::unreadable:
      break;
  }
  return readingProblem(name, failure.reason);
}

}  // namespace

std::expected<ExtractionSource, CommandLineProblem> readSourceFile(const QString& name) {
  const bool standardInput = name == u"-";
  const auto bytes = standardInput ? readStandardInput(textLimit) : readRegularFile(name, inputFileLimit);
  if (!bytes) return std::unexpected(failureProblem(name, bytes.error()));
  if (standardInput || bytes->isEmpty()) return textSource(name, *bytes);
  const QMimeType type = QMimeDatabase().mimeTypeForFileNameAndData(name, *bytes);
  if (type.name().startsWith(u"image/")) return imageSource(name, *bytes);
  if (isEmailType(type)) return EmailSource{*bytes, name};
  if (type.inherits(QStringLiteral("application/pdf"))) return DocumentSource{*bytes};
  if (!type.inherits(QStringLiteral("text/plain"))) {
    return std::unexpected(CommandLineProblem{name, CommandLineError::unsupportedFile});
  }
  if (bytes->size() > textLimit) return std::unexpected(tooLarge(name, QStringLiteral("a text"), textLimit));
  return textSource(name, *bytes);
}

std::expected<QString, CommandLineError> decodedText(const QByteArray& bytes) {
  QStringDecoder decoder(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8));
  const QString text = decoder.decode(bytes);
  if (decoder.hasError()) return std::unexpected(CommandLineError::undecodableText);
  return text;
}

}  // namespace quorbel
