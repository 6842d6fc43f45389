#pragma once

#include "app/ExtractionRun.h"
#include "coordination/Extraction.h"

#include <QString>

namespace quorbel {

// Writes one extraction to the output, its trailing line break included, or
// says why this extraction cannot be written in the format.
using ExtractionFormatter = OutputResult (*)(const QString& sourceName, const Extraction& extraction,
                                             const OutputSink& output);

// The formatter for a --format value; nothing for an unknown one.
ExtractionFormatter extractionFormatter(const QString& format);

}  // namespace quorbel
