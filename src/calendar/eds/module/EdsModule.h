#pragma once

#include "core/EventStoreProviding.h"

#include <memory>

namespace quorbel {

// The entry of the "eds" module, which alone links Evolution Data Server's
// client libraries.
struct EdsModule {
  // A store of the desktop's calendars (EdsStore).
  std::shared_ptr<EventStoreProviding> (*makeStore)();
};

}  // namespace quorbel
