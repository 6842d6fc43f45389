#pragma once

#include "core/OCRDocument.h"
#include "input/OCRError.h"

#include <QFuture>
#include <QImage>

#include <expected>

namespace quorbel {

using OCRResult = std::expected<OCRDocument, OCRError>;

// Recognises the printed text of an image off the calling thread.
class TextRecognizing {
 public:
  virtual ~TextRecognizing() = default;
  virtual QFuture<OCRResult> recognizeText(const QImage& image) = 0;
};

}  // namespace quorbel
