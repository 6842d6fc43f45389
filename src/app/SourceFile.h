#pragma once

#include "app/CommandLineError.h"
#include "coordination/ExtractionRequest.h"

#include <QString>

#include <expected>

namespace quorbel {

// Reads an input of the command line whole and tells its kind from its
// content and name: text (standard input always is), an image, an e-mail or
// a PDF document.
std::expected<ExtractionSource, CommandLineProblem> readSourceFile(const QString& name);

}  // namespace quorbel
