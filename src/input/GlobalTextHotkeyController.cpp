#include "input/GlobalTextHotkeyController.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <array>
#include <cstdio>

namespace quorbel {

namespace {

constexpr unsigned hotkeyModifiers = ControlMask | Mod1Mask | Mod4Mask;
// Caps Lock and Num Lock change nothing about the key the user means.
constexpr std::array<unsigned, 4> lockVariants{0, LockMask, Mod2Mask, LockMask | Mod2Mask};

// Xlib reports a refused grab later, through the process's error handler.
int grabError = Success;
int recordError(Display*, XErrorEvent* error) {
  grabError = error->error_code;
  return 0;
}

}  // namespace

GlobalTextHotkeyController::GlobalTextHotkeyController(std::function<void()> onHotkey, QObject* parent)
    : QObject(parent), onHotkey(std::move(onHotkey)) {}

GlobalTextHotkeyController::~GlobalTextHotkeyController() {
  if (!display) return;
  events.reset();
  if (grabbed) {
    const Window root = DefaultRootWindow(display);
    for (const unsigned locks : lockVariants) XUngrabKey(display, keycode, hotkeyModifiers | locks, root);
  }
  XCloseDisplay(display);
}

bool GlobalTextHotkeyController::registerHotkey() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) return false;
  display = XOpenDisplay(XDisplayString(x11->display()));
  if (!display) {
    std::fputs("Quorbel could not install the selected-text hotkey handler: no connection to the X display\n", stderr);
    return false;
  }
  keycode = XKeysymToKeycode(display, XK_c);
  // Repeats of a held key then come as presses without releases between.
  XkbSetDetectableAutoRepeat(display, True, nullptr);

  const Window root = DefaultRootWindow(display);
  XSync(display, False);
  grabError = Success;
  const auto previous = XSetErrorHandler(recordError);
  for (const unsigned locks : lockVariants) {
    XGrabKey(display, keycode, hotkeyModifiers | locks, root, False, GrabModeAsync, GrabModeAsync);
  }
  XSync(display, False);
  XSetErrorHandler(previous);
  if (grabError != Success) {
    for (const unsigned locks : lockVariants) XUngrabKey(display, keycode, hotkeyModifiers | locks, root);
    XSync(display, False);
    std::fprintf(stderr, "Quorbel could not register Control-Alt-Super-C: %d\n", grabError);
    return false;
  }
  grabbed = true;
  events = std::make_unique<QSocketNotifier>(ConnectionNumber(display), QSocketNotifier::Read);
  connect(events.get(), &QSocketNotifier::activated, this, &GlobalTextHotkeyController::readEvents);
  return true;
}

void GlobalTextHotkeyController::readEvents() {
  while (XPending(display)) {
    XEvent event;
    XNextEvent(display, &event);
    // While the key is down the grab holds the keyboard, and the modifiers'
    // releases come here too: only C's own release ends the press.
    if (event.type != KeyPress && event.type != KeyRelease) continue;
    if (event.xkey.keycode != static_cast<unsigned>(keycode)) continue;
    if (event.type == KeyRelease) held = false;
    if (event.type != KeyPress || held) continue;
    held = true;
    // The handler returns at once; the request runs from the event loop.
    QTimer::singleShot(0, this, [this] { onHotkey(); });
  }
}

}  // namespace quorbel
