/*
 * Turns either kind of extraction error into a sentence for the user.
 */
#include "coordination/ExtractionError.h"

namespace quorbel {

QString description(const ExtractionError& error) {
  if (const auto* pdf = std::get_if<PdfError>(&error)) return description(*pdf);
  // Any alternative other than a PDF error is the unknown zone.
  return QStringLiteral("The request's time zone is not a known IANA time zone.");
}

}  // namespace quorbel
