/*
 * Runs the clipboard fallback as a chain of single-shot timers tied to this object. start polls
 * every 10 ms, up to 200 times, for the hot key's keys to come up. Then copy saves the clipboard,
 * counts its changes and sends the keystroke. poll reads the clipboard every 25 ms, up to 24
 * times. finish always disconnects, may restore and calls done once.
 */
#include "input/CopyFallback.h"

#include "core/TextRules.h"
#include "input/CopyKeystroke.h"

#include <QClipboard>
#include <QTimer>

namespace quorbel {

CopyFallback::CopyFallback(Display* display, QClipboard& clipboard, Done done)
    : display(display), clipboard(clipboard), done(std::move(done)) {}

void CopyFallback::start() { waitForRelease(releasePollCount); }

void CopyFallback::waitForRelease(int pollsLeft) {
  if (!hotkeyKeysHeld(display)) return copy();
  // Giving up here calls done directly: nothing has been saved or connected yet, so there is
  // nothing to undo.
  if (pollsLeft == 0) return done(std::nullopt);
  QTimer::singleShot(releasePollInterval, this, [this, pollsLeft] { waitForRelease(pollsLeft - 1); });
}

void CopyFallback::copy() {
  // The snapshot must come before the keystroke, or it would hold the copied text instead of the
  // user's clipboard.
  saved = ClipboardSnapshot::take(clipboard);
  connect(&clipboard, &QClipboard::changed, this, [this](QClipboard::Mode mode) {
    if (mode == QClipboard::Clipboard) ++changes;
  });
  if (!sendCopyKeystroke(display)) return finish(std::nullopt);
  poll(pollCount);
}

void CopyFallback::poll(int pollsLeft) {
  if (pollsLeft == 0) return finish(std::nullopt);
  QTimer::singleShot(pollInterval, this, [this, pollsLeft] {
    if (changes > 0) {
      // Recorded even when the text is blank, so a blank copy is still undone; polling then goes
      // on.
      changesAtCopy = changes;
      const QString text = trimmed(clipboard.text(QClipboard::Clipboard));
      if (!text.isEmpty()) return finish(text);
    }
    poll(pollsLeft - 1);
  });
}

void CopyFallback::finish(std::optional<QString> text) {
  disconnect(&clipboard, nullptr, this, nullptr);
  // A change after the copy is someone else's, and theirs to keep.
  if (changes == changesAtCopy) saved.restore(clipboard);
  done(std::move(text));
}

}  // namespace quorbel
