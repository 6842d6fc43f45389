#include "app/SourceFile.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStringDecoder>

namespace quorbel {

namespace {

std::expected<SourceKind, CommandLineError> kindOf(const QString& name, const QByteArray& bytes) {
  if (bytes.isEmpty()) return SourceKind::text;
  const QMimeType type = QMimeDatabase().mimeTypeForFileNameAndData(name, bytes);
  if (type.name().startsWith(u"image/")) return SourceKind::image;
  if (type.inherits(QStringLiteral("message/rfc822"))) return SourceKind::email;
  if (type.inherits(QStringLiteral("text/plain"))) return SourceKind::text;
  return std::unexpected(CommandLineError::unsupportedFile);
}

}  // namespace

std::expected<SourceFile, CommandLineError> readSourceFile(const QString& name) {
  const bool standardInput = name == u"-";
  QFile file(standardInput ? QString() : name);
  const bool opened = standardInput ? file.open(stdin, QIODevice::ReadOnly)
                                    : !QFileInfo(name).isDir() && file.open(QIODevice::ReadOnly);
  if (!opened) return std::unexpected(CommandLineError::unreadableFile);
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return std::unexpected(CommandLineError::unreadableFile);
  if (standardInput) return SourceFile{name, bytes, SourceKind::text};
  const auto kind = kindOf(name, bytes);
  if (!kind) return std::unexpected(kind.error());
  return SourceFile{name, bytes, *kind};
}

std::expected<QString, CommandLineError> decodedText(const QByteArray& bytes) {
  QStringDecoder decoder(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8));
  const QString text = decoder.decode(bytes);
  if (decoder.hasError()) return std::unexpected(CommandLineError::undecodableText);
  return text;
}

}  // namespace quorbel
