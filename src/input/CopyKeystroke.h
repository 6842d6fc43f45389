#pragma once

// Xlib's types only; its headers define macros that clash with Qt's names.
typedef struct _XDisplay Display;

namespace quorbel {

// Whether any key of the hot key (Control, Alt, Super, C) is still down: a
// copy keystroke sent now would reach the focused program mixed with them.
bool hotkeyKeysHeld(Display* display);

// Control-C, through the XTest extension, to whichever window has the focus.
// False when the server has no XTest.
bool sendCopyKeystroke(Display* display);

}  // namespace quorbel
