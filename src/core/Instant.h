#pragma once

namespace quorbel {

// An absolute point in time: seconds since 1970-01-01T00:00:00Z. It carries no
// zone; the zone an instant is shown or saved in travels beside it.
using Instant = double;

}  // namespace quorbel
