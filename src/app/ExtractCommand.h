#pragma once

#include "app/CommandLineParsing.h"

#include <QStringList>

namespace quorbel {

inline const CommandSummary extractCommandSummary{
    QStringLiteral("extract"),
    QStringLiteral("[--now ISO8601] [--time-zone IANA-ID] [--format json|ics] [--offline] FILE... | -"),
    QStringLiteral("Reads an event out of each text, image or e-mail file and prints it, one result per input.")};

// `quorbel extract`: one result per input on standard output, in order; a
// one-line error on standard error for each input or option that fails.
// Returns 0, or 2 when anything failed.
int runExtractCommand(const QStringList& arguments);

}  // namespace quorbel
