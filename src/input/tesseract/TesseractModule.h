#pragma once

#include "input/TesseractEngine.h"

#include <memory>

namespace quorbel {

// The entry of the "tesseract" module, which alone links Tesseract.
struct TesseractModule {
  // Nothing when the model cannot be loaded.
  std::unique_ptr<TesseractEngine> (*load)();
};

}  // namespace quorbel
