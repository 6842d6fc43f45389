#pragma once

namespace quorbel {

// Explains that no way to read the selection is open (no accessibility bus,
// no X11 selection) and offers the desktop's accessibility settings.
void showAccessibilityPrompt();

// The desktop's accessibility settings: GNOME's, else KDE's.
void openAccessibilitySettings();

}  // namespace quorbel
