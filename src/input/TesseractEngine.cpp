/*
 * Loads an engine through the "tesseract" runtime module; when that module is not available, the
 * result is null.
 */
#include "input/TesseractEngine.h"

#include "core/RuntimeModule.h"
#include "input/tesseract/TesseractModule.h"

namespace quorbel {

std::unique_ptr<TesseractEngine> TesseractEngine::load() {
  const auto* module = runtimeModule<TesseractModule>(QStringLiteral("tesseract"));
  return module ? module->load() : nullptr;
}

}  // namespace quorbel
