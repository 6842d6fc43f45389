#pragma once

#include <QString>

namespace quorbel {

// Why an image gave no document. The recogniser's own failures are the last two.
enum class OCRError {
  noCGImage,
  engineUnavailable,
  recognitionFailed,
};

QString description(OCRError error);

}  // namespace quorbel
