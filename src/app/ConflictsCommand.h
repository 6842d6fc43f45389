#pragma once

#include "app/CommandLineParsing.h"

#include <QStringList>

namespace quorbel {

inline const CommandSummary conflictsCommandSummary{
    QStringLiteral("conflicts"), QStringLiteral("[--calendar ID] [--now ISO8601] [--time-zone IANA-ID] FILE | -"),
    QStringLiteral("Reads an event out of each input and lists the calendar's events that overlap it.")};

// `quorbel conflicts`: extracts the draft as `quorbel extract` does and prints
// the events of the calendar given (or the default one) that overlap it, one
// line each, tab-separated: start, end (with the draft zone's offset), title
// and calendar title, earliest first. Returns 0 whether or not there are any,
// 2 for a bad option or an input that could not be read.
int runConflictsCommand(const QStringList& arguments);

}  // namespace quorbel
