#pragma once

#include "input/TesseractEngine.h"

#include <QList>

namespace quorbel {

// The lines of a whole window in reading order. The engine's lines may run
// across the gap between two panes ("Inbox 12   Security review"), and a
// row-by-row order interleaves the panes' lines. So lines are cut at gaps much
// wider than a word space, the pieces are grouped into columns and rows by the
// empty bands between them (columns first), and each block reads top to bottom.
// Pieces of one engine line that end up next to each other are joined again,
// so a label and its value on one row stay one line.
QList<RecognizedLine> linesInReadingOrder(const QList<RecognizedLine>& lines);

}  // namespace quorbel
