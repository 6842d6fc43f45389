/*
 * Maps each capture error to the sentence shown to the user.
 */
#include "input/SelectedTextCaptureError.h"

namespace quorbel {

QString description(SelectedTextCaptureError error) {
  switch (error) {
    case SelectedTextCaptureError::accessibilityPermissionRequired:
      return QStringLiteral("Quorbel does not currently have accessibility access in this desktop session.");
    case SelectedTextCaptureError::noSelectedText:
      return QStringLiteral(
          "Quorbel could not copy selected text from the active app. Select event text and try again.");
  }
  // Reached only for a value outside the enumeration, which gives an empty string.
  return {};
}

}  // namespace quorbel
