/*
 * Gives the message the user sees for each PDF failure; an unlisted value yields an empty string.
 */
#include "email/PdfError.h"

namespace quorbel {

QString description(PdfError error) {
  switch (error) {
    case PdfError::unreadable:
      return QStringLiteral("Quorbel could not read the PDF document.");
    case PdfError::encrypted:
      return QStringLiteral("Quorbel could not read the PDF document because it is protected by a password.");
  }
  return {};
}

}  // namespace quorbel
