#pragma once

#include <QString>

namespace quorbel {

// Why no selected text could be captured.
enum class SelectedTextCaptureError {
  // No way to read or copy a selection on this desktop.
  accessibilityPermissionRequired,
  noSelectedText,
};

QString description(SelectedTextCaptureError error);

}  // namespace quorbel
