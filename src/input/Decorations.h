#pragma once

#include "input/TesseractEngine.h"

#include <QList>

namespace quorbel {

// An icon glyph or decoration that the engine read as text: a short run of
// symbols without a letter or digit that it is unsure of ("=" for a menu
// icon, "@" for a gear). Punctuation that text uses, read with confidence
// ("-" between two times), is kept.
bool isDecoration(const RecognizedWord& word);

// The lines without their decoration words; lines left without words go.
QList<RecognizedLine> withoutDecorations(const QList<RecognizedLine>& lines);

}  // namespace quorbel
