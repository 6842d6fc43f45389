#pragma once

#include <QStringList>

namespace quorbel {

inline constexpr auto extractUsage =
    "extract [--now ISO8601] [--time-zone IANA-ID] [--format json|ics] [--offline] FILE... | -";

// `quorbel extract`: one result per input on standard output, in order; a
// one-line error on standard error for each input or option that fails.
// Returns 0, or 2 when anything failed.
int runExtractCommand(const QStringList& arguments);

}  // namespace quorbel
