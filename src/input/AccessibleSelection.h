#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace quorbel {

// The selected text of the focused application, read over the desktop's
// accessibility bus (AT-SPI).
class AccessibleSelection {
 public:
  // Elements deeper than this below the application are examined, not expanded.
  static constexpr int searchDepthLimit = 4;
  // No element is expanded once this many have been examined.
  static constexpr int searchExpansionLimit = 250;
  static constexpr int childrenPerElement = 60;

  // Whether the desktop has an accessibility bus with its registry.
  static bool available();

  // The trimmed, non-blank selection of the focused application: the focused
  // element's, else the first found in the application's tree. The focused
  // application is the given process where the display names it (X11), else
  // the one whose window is active. This process's own windows are never read.
  static std::optional<QString> selectedText(std::optional<uint32_t> focusedProcess);
};

}  // namespace quorbel
