#pragma once

#include "input/OCRError.h"
#include "input/TesseractEngine.h"

#include <expected>
#include <memory>

namespace quorbel {

// An engine borrowed from the process-wide pool; it goes back when the lease ends.
class EngineLease {
 public:
  explicit EngineLease(std::unique_ptr<TesseractEngine> engine);
  EngineLease(EngineLease&&) noexcept = default;
  EngineLease& operator=(EngineLease&&) noexcept = default;
  ~EngineLease();

  TesseractEngine& engine() const { return *engine_; }

 private:
  std::unique_ptr<TesseractEngine> engine_;
};

// Engines are loaded on first need and reused for the life of the process, so
// there are never more than the recognitions that ever ran at the same time.
std::expected<EngineLease, OCRError> leaseEngine();

}  // namespace quorbel
