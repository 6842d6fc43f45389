#pragma once

#include "input/ClipboardSnapshot.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

class QClipboard;
typedef struct _XDisplay Display;

namespace quorbel {

// The last way to the selection on X11: once the hot key's keys are up, sends
// Control-C to the focused program, takes the text it puts on the clipboard
// and puts back what the clipboard held before, unless someone changed the
// clipboard again meanwhile. It never blocks the event loop.
class CopyFallback : public QObject {
  Q_OBJECT

 public:
  static constexpr std::chrono::milliseconds releasePollInterval{10};
  // About two seconds; keys held longer than that get no copy keystroke.
  static constexpr int releasePollCount = 200;
  static constexpr std::chrono::milliseconds pollInterval{25};
  static constexpr int pollCount = 24;

  // Called once with the trimmed copied text, or nothing.
  using Done = std::function<void(std::optional<QString>)>;

  CopyFallback(Display* display, QClipboard& clipboard, Done done);

  void start();

 private:
  void waitForRelease(int pollsLeft);
  void copy();
  void poll(int pollsLeft);
  void finish(std::optional<QString> text);

  Display* display;
  QClipboard& clipboard;
  Done done;
  ClipboardSnapshot saved;
  // Changes of the clipboard since the keystroke, and how many there were
  // when the copied text was read.
  int changes = 0;
  int changesAtCopy = 0;
};

}  // namespace quorbel
