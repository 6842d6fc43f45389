#pragma once

#include "email/PdfError.h"

#include <QString>

#include <variant>

namespace quorbel {

// The request named a zone the system does not know.
struct UnknownTimeZone {
  bool operator==(const UnknownTimeZone&) const = default;
};

// Why the engine gave no extraction: the request's zone, or a PDF that
// cannot be read.
using ExtractionError = std::variant<UnknownTimeZone, PdfError>;

QString description(const ExtractionError& error);

}  // namespace quorbel
