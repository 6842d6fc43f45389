#pragma once

#include "app/CommandLineError.h"
#include "app/ExtractArguments.h"

#include <QByteArray>
#include <QString>

#include <expected>

namespace quorbel {

enum class SourceKind { text, image, email, document };

// One input of the command line, read whole.
struct SourceFile {
  QString name;  // as given; "-" is standard input
  QByteArray bytes;
  SourceKind kind = SourceKind::text;

  bool operator==(const SourceFile&) const = default;
};

// Reads a file and tells its kind from its content and name; standard input
// is always text.
std::expected<SourceFile, CommandLineProblem> readSourceFile(const QString& name);

// The text of a text source: UTF-8, or UTF-16 or UTF-32 with a byte order
// mark; a leading mark is dropped.
std::expected<QString, CommandLineError> decodedText(const QByteArray& bytes);

}  // namespace quorbel
