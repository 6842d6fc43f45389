#pragma once

#include "app/CommandLineError.h"
#include "coordination/ExtractionRequest.h"

#include <QByteArray>
#include <QString>

#include <expected>

namespace quorbel {

// Reads an input of the command line whole and tells its kind from its
// content and name: text (standard input always is), an image, an e-mail or
// a PDF document.
std::expected<ExtractionSource, CommandLineProblem> readSourceFile(const QString& name);

// The text of a text source: UTF-8, or UTF-16 or UTF-32 with a byte order
// mark; a leading mark is dropped.
std::expected<QString, CommandLineError> decodedText(const QByteArray& bytes);

}  // namespace quorbel
