#include "app/SourceFile.h"

#include "core/BoundedFileReading.h"

#include <QMimeDatabase>
#include <QStringDecoder>

namespace quorbel {

namespace {

// Far above any invitation; they keep a stray disk image or log from filling memory.
constexpr qint64 textLimit = 64 * 1024 * 1024;
constexpr qint64 fileLimit = 256 * 1024 * 1024;  // e-mail messages, and images before decoding

bool isEmailType(const QMimeType& type) { return type.inherits(QStringLiteral("message/rfc822")); }

std::expected<SourceKind, CommandLineError> kindOf(const QString& name, const QByteArray& bytes) {
  if (bytes.isEmpty()) return SourceKind::text;
  const QMimeType type = QMimeDatabase().mimeTypeForFileNameAndData(name, bytes);
  if (type.name().startsWith(u"image/")) return SourceKind::image;
  if (isEmailType(type)) return SourceKind::email;
  if (type.inherits(QStringLiteral("application/pdf"))) return SourceKind::document;
  if (type.inherits(QStringLiteral("text/plain"))) return SourceKind::text;
  return std::unexpected(CommandLineError::unsupportedFile);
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
                      name == u"-" ? textLimit : fileLimit);
    case FileReadFailure::Case::unreadable:
      break;
  }
  return readingProblem(name, failure.reason);
}

}  // namespace

std::expected<SourceFile, CommandLineProblem> readSourceFile(const QString& name) {
  const bool standardInput = name == u"-";
  const auto bytes = standardInput ? readStandardInput(textLimit) : readRegularFile(name, fileLimit);
  if (!bytes) return std::unexpected(failureProblem(name, bytes.error()));
  if (standardInput) return SourceFile{name, *bytes, SourceKind::text};
  const auto kind = kindOf(name, *bytes);
  if (!kind) return std::unexpected(CommandLineProblem{name, kind.error()});
  if (*kind == SourceKind::text && bytes->size() > textLimit)
    return std::unexpected(tooLarge(name, QStringLiteral("a text"), textLimit));
  return SourceFile{name, *bytes, *kind};
}

std::expected<QString, CommandLineError> decodedText(const QByteArray& bytes) {
  QStringDecoder decoder(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8));
  const QString text = decoder.decode(bytes);
  if (decoder.hasError()) return std::unexpected(CommandLineError::undecodableText);
  return text;
}

}  // namespace quorbel
