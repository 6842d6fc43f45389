/*
 * Gives a readable sentence for each ICSError; an unlisted value gives empty text.
 */
#include "core/ICSExporting.h"

namespace quorbel {

QString description(ICSError error) {
  switch (error) {
    case ICSError::missingStartDate:
      return QStringLiteral("A start date is required before exporting an ICS file.");
  }
  return {};
}

}  // namespace quorbel
