#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;
typedef struct _XDisplay Display;

namespace quorbel {

// The desktop-wide hot key Control-Alt-Super-C on X11: a passive grab on the
// root window, on a connection of its own, that calls back once per press
// (a held key's repeats do not count).
class GlobalTextHotkeyController : public QObject {
  Q_OBJECT

 public:
  explicit GlobalTextHotkeyController(std::function<void()> onHotkey, QObject* parent = nullptr);
  // Releases the grab.
  ~GlobalTextHotkeyController() override;

  // Grabs the key on the X display the application uses; false without X11 or
  // when the grab is refused (a refusal is one line on standard error).
  bool registerHotkey();

 private:
  void readEvents();

  std::function<void()> onHotkey;
  Display* display = nullptr;
  int keycode = 0;
  bool grabbed = false;
  // Between a press of C and its release, so that the repeats of a held key
  // are not presses.
  bool held = false;
  std::unique_ptr<QSocketNotifier> events;
};

}  // namespace quorbel
