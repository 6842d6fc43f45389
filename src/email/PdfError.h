#pragma once

#include <QString>

namespace quorbel {

// Why a PDF gives no text.
enum class PdfError {
  unreadable,  // not a PDF, or damaged beyond repair
  encrypted,   // locked with a password
};

QString description(PdfError error);

}  // namespace quorbel
