#pragma once

#include "app/CommandLineParsing.h"

#include <QStringList>

namespace quorbel {

inline const CommandSummary calendarsCommandSummary{QStringLiteral("calendars"), QString(),
                                                    QStringLiteral("Lists the calendars events can be saved into.")};

// `quorbel calendars`: the calendars as review offers them, one per line:
// identifier, colour ("#RRGGBB", "#RRGGBBAA" when not opaque, "-" for none)
// and display name, separated by tabs, the default first. When the store
// cannot be read, a one-line error and status 2.
int runCalendarsCommand(const QStringList& arguments);

}  // namespace quorbel
