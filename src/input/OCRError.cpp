/*
 * Turns each OCRError into a sentence that can be shown to the user, with one sentence for each of
 * the enum's three values.
 */
#include "input/OCRError.h"

namespace quorbel {

QString description(OCRError error) {
  switch (error) {
    case OCRError::noCGImage:
      return QStringLiteral("Quorbel could not read image data from that file.");
    case OCRError::engineUnavailable:
      return QStringLiteral("Quorbel could not load its text recognition engine.");
    case OCRError::recognitionFailed:
      return QStringLiteral("Quorbel could not recognize text in that image.");
  }
  // Reached only for a value outside the three named cases, which gives an empty string.
  return {};
}

}  // namespace quorbel
