#pragma once

#include "input/TextRecognizing.h"

namespace quorbel {

// Recognises text with Tesseract on a thread pool of its own, one recognition
// per core; any number of callers may wait on it at once.
class OCRService final : public TextRecognizing {
 public:
  QFuture<OCRResult> recognizeText(const QImage& image) override;
};

}  // namespace quorbel
