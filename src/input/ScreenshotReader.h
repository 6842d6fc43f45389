#pragma once

#include "core/OCRDocument.h"
#include "input/OCRError.h"
#include "input/TesseractEngine.h"

#include <QImage>
#include <QList>

#include <expected>

namespace quorbel {

// The text lines of a screenshot as candidates in reading order, pane by pane:
// trimmed, never empty, boxes normalised to 0..1 with the origin at the lower left.
std::expected<QList<OCRTextCandidate>, OCRError> readScreenshot(TesseractEngine& engine, const QImage& image);

}  // namespace quorbel
