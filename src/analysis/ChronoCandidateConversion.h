#pragma once

#include "analysis/ChronoAnswer.h"
#include "core/ChronoParsing.h"
#include "core/DateCalendar.h"

#include <optional>

namespace quorbel {

// Turns one of the script's results into a candidate whose wall-clock
// components are read in the zone of `zoneCalendar`. Nothing when its start
// names no instant; an end that names none is left out.
std::optional<ChronoParseCandidate> candidateFromRawResult(const ChronoRawResult& result,
                                                           const DateCalendar& zoneCalendar);

}  // namespace quorbel
