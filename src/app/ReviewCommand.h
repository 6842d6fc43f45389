#pragma once

#include "app/CommandLineParsing.h"

#include <QStringList>

namespace quorbel {

inline const CommandSummary reviewCommandSummary{
    QStringLiteral("review"), QStringLiteral("[--now ISO8601] [--time-zone IANA-ID] [--offline] FILE... | -"),
    QStringLiteral("Reads an event out of each text, image or e-mail file and opens a review window for each; "
                   "ends when the last window closes.")};

// `quorbel review`: one review window per input that could be read, opened as
// each extraction ends; a one-line error on standard error for each input or
// option that fails. Opens windows only under a QApplication, which exists
// where there is a graphical session; without one it answers --help and
// --version alone. Returns when the last window has closed: 0, or 2 when
// anything failed.
int runReviewCommand(const QStringList& arguments);

}  // namespace quorbel
