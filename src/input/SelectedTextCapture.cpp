/*
 * Captures the text selected in the focused program, one request at a time. captureSelectedText
 * queues a promise and returns its future. startNext takes the oldest promise and tries the
 * accessibility selection, then the primary selection, and on X11 finally a CopyFallback. finish
 * resolves the running promise, releases the fallback and schedules the next queued request from
 * the event loop.
 */
#include "input/SelectedTextCapture.h"

#include "core/TextRules.h"
#include "input/AccessibleSelection.h"
#include "input/CopyFallback.h"
#include "input/FocusedClient.h"

#include <QtGui/qguiapplication_platform.h>
#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

namespace quorbel {

SelectedTextCapture::SelectedTextCapture(QObject* parent) : QObject(parent) {}

SelectedTextCapture::~SelectedTextCapture() = default;

QFuture<SelectedTextCapture::Result> SelectedTextCapture::captureSelectedText() {
  // Shared so that finish can still resolve it after moving it out of running.
  auto promise = std::make_shared<QPromise<Result>>();
  promise->start();
  QFuture<Result> future = promise->future();
  waiting.push_back(std::move(promise));
  if (!running) startNext();
  return future;
}

void SelectedTextCapture::startNext() {
  if (waiting.empty()) return;
  running = std::move(waiting.front());
  waiting.pop_front();

  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  QClipboard& clipboard = *QGuiApplication::clipboard();
  const bool accessible = AccessibleSelection::available();
  // Without any source of selected text, the failure asks for accessibility permission.
  if (!accessible && !x11 && !clipboard.supportsSelection()) {
    return finish(std::unexpected(SelectedTextCaptureError::accessibilityPermissionRequired));
  }
  if (accessible) {
    // On X11 the focused window's process narrows the accessibility lookup; elsewhere no process
    // is given.
    const std::optional<uint32_t> process = x11 ? focusedProcess(x11->connection()) : std::nullopt;
    if (std::optional<QString> text = AccessibleSelection::selectedText(process)) return finish(*text);
  }
  // Elsewhere than on X11 the compositor offers the selection to us or not.
  if (clipboard.supportsSelection() && (!x11 || focusedClientOwnsSelection(x11->connection(), XCB_ATOM_PRIMARY))) {
    const QString text = trimmed(clipboard.text(QClipboard::Selection));
    if (!text.isEmpty()) return finish(text);
  }
  if (!x11) return finish(std::unexpected(SelectedTextCaptureError::noSelectedText));
  fallback = std::make_unique<CopyFallback>(x11->display(), clipboard, [this](std::optional<QString> text) {
    finish(text ? Result(*text) : std::unexpected(SelectedTextCaptureError::noSelectedText));
  });
  fallback->start();
}

void SelectedTextCapture::finish(const Result& result) {
  // running is cleared before the result is delivered, so a continuation that calls
  // captureSelectedText starts its capture at once.
  const std::shared_ptr<QPromise<Result>> promise = std::move(running);
  running.reset();
  // The fallback may be finishing from inside its own call.
  if (fallback) fallback.release()->deleteLater();
  promise->addResult(result);
  promise->finish();
  // The next capture starts from the event loop, after this one's
  // continuations have run.
  if (!waiting.empty())
    QTimer::singleShot(0, this, [this] {
      // Checked again because such a continuation may already have started the next capture.
      if (!running) startNext();
    });
}

}  // namespace quorbel
