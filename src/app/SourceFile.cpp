#include "app/SourceFile.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStringDecoder>

namespace quorbel {

namespace {

bool isEmailType(const QMimeType& type) { return type.inherits(QStringLiteral("message/rfc822")); }

std::expected<SourceKind, CommandLineError> kindOf(const QString& name, const QByteArray& bytes) {
  if (bytes.isEmpty()) return SourceKind::text;
  const QMimeType type = QMimeDatabase().mimeTypeForFileNameAndData(name, bytes);
  if (type.name().startsWith(u"image/")) return SourceKind::image;
  if (isEmailType(type)) return SourceKind::email;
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

}  // namespace

std::expected<SourceFile, CommandLineProblem> readSourceFile(const QString& name) {
  const bool standardInput = name == u"-";
  QFile file(standardInput ? QString() : name);
  if (!standardInput && QFileInfo(name).isDir())
    return std::unexpected(readingProblem(name, QStringLiteral("Is a directory")));
  const bool opened = standardInput ? file.open(stdin, QIODevice::ReadOnly) : file.open(QIODevice::ReadOnly);
  const QByteArray bytes = opened ? file.readAll() : QByteArray();
  if (!opened || file.error() != QFileDevice::NoError) return std::unexpected(readingProblem(name, file.errorString()));
  if (standardInput) return SourceFile{name, bytes, SourceKind::text};
  const auto kind = kindOf(name, bytes);
  if (!kind) return std::unexpected(CommandLineProblem{name, kind.error()});
  return SourceFile{name, bytes, *kind};
}

std::expected<QString, CommandLineError> decodedText(const QByteArray& bytes) {
  QStringDecoder decoder(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8));
  const QString text = decoder.decode(bytes);
  if (decoder.hasError()) return std::unexpected(CommandLineError::undecodableText);
  return text;
}

}  // namespace quorbel
