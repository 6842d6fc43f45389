#pragma once

#include "input/TextRecognizing.h"

#include <QFuture>
#include <QImage>
#include <QList>

#include <mutex>

namespace quorbel::testing {

// Answers with the prepared results in turn and notes the width of each image
// it was asked to read, so the order of the requests shows.
class ScriptedRecognizer final : public TextRecognizing {
 public:
  explicit ScriptedRecognizer(QList<OCRResult> results) : results_(std::move(results)) {}

  QFuture<OCRResult> recognizeText(const QImage& image) override {
    const std::lock_guard lock(mutex_);
    widthsRead_.append(image.width());
    return QtFuture::makeReadyFuture(results_.takeFirst());
  }

  QList<int> widthsRead() const {
    const std::lock_guard lock(mutex_);
    return widthsRead_;
  }

 private:
  mutable std::mutex mutex_;
  QList<OCRResult> results_;
  QList<int> widthsRead_;
};

}  // namespace quorbel::testing
