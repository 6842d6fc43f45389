/*
 * Drives the X server for the copy fallback. hotkeyKeysHeld reads the whole keyboard state with
 * XQueryKeymap and tests the hot key's keys. sendCopyKeystroke fakes the Control-C presses through
 * XTest. Both map keysyms to the current keycodes, so a key missing from the layout counts neither
 * as held nor as sendable.
 */
#include "input/CopyKeystroke.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <array>

namespace quorbel {

bool hotkeyKeysHeld(Display* display) {
  constexpr std::array keys{XK_Control_L, XK_Control_R, XK_Alt_L, XK_Alt_R, XK_Super_L, XK_Super_R, XK_c};
  // 32 bytes hold one bit per keycode for all 256 keycodes.
  char state[32] = {};
  XQueryKeymap(display, state);
  for (const KeySym key : keys) {
    const KeyCode code = XKeysymToKeycode(display, key);
    // Keycode 37 is bit 5 of byte 4; code 0 means the keysym has no key in this layout.
    if (code && (state[code / 8] & (1 << (code % 8)))) return true;
  }
  return false;
}

bool sendCopyKeystroke(Display* display) {
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display, &event, &error, &major, &minor)) return false;
  const KeyCode control = XKeysymToKeycode(display, XK_Control_L);
  const KeyCode c = XKeysymToKeycode(display, XK_c);
  if (!control || !c) return false;
  // Press and release nest so that C arrives while Control is down.
  XTestFakeKeyEvent(display, control, True, CurrentTime);
  XTestFakeKeyEvent(display, c, True, CurrentTime);
  XTestFakeKeyEvent(display, c, False, CurrentTime);
  XTestFakeKeyEvent(display, control, False, CurrentTime);
  // Flushed so that the events reach the server now rather than with the next request.
  XFlush(display);
  return true;
}

}  // namespace quorbel
