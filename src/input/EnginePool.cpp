#include "input/EnginePool.h"

#include <mutex>
#include <vector>

namespace quorbel {

namespace {

struct IdleEngines {
  std::mutex mutex;
  std::vector<std::unique_ptr<TesseractEngine>> engines;
};

IdleEngines& idleEngines() {
  // Never destroyed: a recognition may still return its engine while the process exits.
  static auto* idle = new IdleEngines;
  return *idle;
}

}  // namespace

EngineLease::EngineLease(std::unique_ptr<TesseractEngine> engine) : engine_(std::move(engine)) {}

EngineLease::~EngineLease() {
  if (!engine_) return;
  IdleEngines& idle = idleEngines();
  const std::lock_guard lock(idle.mutex);
  idle.engines.push_back(std::move(engine_));
}

std::expected<EngineLease, OCRError> leaseEngine() {
  IdleEngines& idle = idleEngines();
  {
    const std::lock_guard lock(idle.mutex);
    if (!idle.engines.empty()) {
      std::unique_ptr<TesseractEngine> engine = std::move(idle.engines.back());
      idle.engines.pop_back();
      return EngineLease(std::move(engine));
    }
  }
  // Loading takes a while; others may lease idle engines meanwhile.
  std::unique_ptr<TesseractEngine> engine = TesseractEngine::load();
  if (!engine) return std::unexpected(OCRError::engineUnavailable);
  return EngineLease(std::move(engine));
}

}  // namespace quorbel
