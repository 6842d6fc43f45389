#pragma once

#include "input/TesseractEngine.h"

#include <QImage>
#include <QList>
#include <QString>

namespace quorbel {

// The line's text with the characters of its links that differ from their
// look-alikes only by size (c, o, s, v, w, x, z against their capitals; O
// against 0, which is narrower) decided again from their ink in the 8-bit grey
// image, against the heights of the line's own small letters and capitals. The
// engine reads these from the word around them, and links are no words. The
// characters are the engine's, in the image's pixels, and spell the text's
// non-space characters left to right; otherwise, or where the sizes do not
// clearly decide, the text is kept as read.
QString withLinkLookAlikesMeasured(const QString& text, const QList<RecognizedCharacter>& characters,
                                   const QImage& grey);

}  // namespace quorbel
