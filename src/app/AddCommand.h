#pragma once

#include "app/CommandLineParsing.h"

#include <QStringList>

namespace quorbel {

inline const CommandSummary addCommandSummary{
    QStringLiteral("add"),
    QStringLiteral("[--calendar ID] [--now ISO8601] [--time-zone IANA-ID] [--offline] FILE... | -"),
    QStringLiteral("Reads an event out of each text, image or e-mail file and saves it without review.")};

// `quorbel add`: extracts from each input as `quorbel extract` does and saves
// the draft without review, into the calendar given or the default one. One
// line per input, tab-separated: "saved", the input, the calendar's
// identifier and display name; or, when the store could not take it,
// "exported", the input, the .ics file written and opened instead, and the
// reason. Returns 0, or 2 for a bad option or an input that gave nothing to
// save.
int runAddCommand(const QStringList& arguments);

}  // namespace quorbel
