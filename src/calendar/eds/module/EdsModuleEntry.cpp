/*
 * Exposes, through the runtime module entry, a factory that makes a shared EdsStore.
 */
#include "calendar/eds/EdsStore.h"
#include "calendar/eds/module/EdsModule.h"
#include "core/RuntimeModule.h"

namespace quorbel {

namespace {

std::shared_ptr<EventStoreProviding> makeStore() { return std::make_shared<EdsStore>(); }

constexpr EdsModule entry{&makeStore};

}  // namespace

}  // namespace quorbel

QUORBEL_RUNTIME_MODULE_ENTRY(quorbel::entry)
