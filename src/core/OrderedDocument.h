#pragma once

#include "core/OCRDocument.h"

namespace quorbel {

// The document of candidates already in reading order, as a layout analysis of
// the whole image gives them (columns one after the other); numbered as given.
OCRDocument documentFromOrderedCandidates(const QList<OCRTextCandidate>& candidates);

}  // namespace quorbel
