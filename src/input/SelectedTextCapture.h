#pragma once

#include "input/SelectedTextCaptureError.h"

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QString>

#include <deque>
#include <expected>
#include <memory>

namespace quorbel {

class CopyFallback;

// Reads the text the user has selected in the focused program: through the
// accessibility bus, else the PRIMARY selection when the focused program owns
// it, else on X11 by copying it on the user's behalf. Captures never overlap:
// one asked for while another runs starts when that one has ended.
class SelectedTextCapture : public QObject {
  Q_OBJECT

 public:
  using Result = std::expected<QString, SelectedTextCaptureError>;

  explicit SelectedTextCapture(QObject* parent = nullptr);
  ~SelectedTextCapture() override;

  // The trimmed, non-empty selected text; runs on the GUI thread.
  QFuture<Result> captureSelectedText();

 private:
  void startNext();
  void finish(const Result& result);

  std::deque<std::shared_ptr<QPromise<Result>>> waiting;
  std::shared_ptr<QPromise<Result>> running;
  std::unique_ptr<CopyFallback> fallback;
};

}  // namespace quorbel
