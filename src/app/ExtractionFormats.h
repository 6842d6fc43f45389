#pragma once

#include "app/ExtractionRun.h"
#include "coordination/Extraction.h"

#include <QString>

namespace quorbel {

// Writes one extraction for standard output, its trailing line break
// included, or says why this extraction cannot be written in the format.
using ExtractionFormatter = InputResult (*)(const QString& sourceName, const Extraction& extraction);

// The formatter for a --format value; nothing for an unknown one.
ExtractionFormatter extractionFormatter(const QString& format);

}  // namespace quorbel
