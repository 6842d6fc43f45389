#pragma once

#include "coordination/Extraction.h"
#include "input/TextRecognizing.h"

namespace quorbel {

// The end of the image flow, once recognition has answered: the draft built
// from the recognised document, or, when recognition failed, the untitled
// draft with "OCR failed: " and the reason in its notes over the empty document.
Extraction extractFromRecognition(const OCRResult& recognition, const ExtractionContext& context);

}  // namespace quorbel
