#pragma once

#include "app/CommandOutput.h"
#include "coordination/Extraction.h"

#include <QString>

namespace quorbel {

// Writes the draft, its provenance, its alternative readings and the
// document's size as one compact line of JSON; instants are local times with
// the offset of the draft's zone, absent values null.
void writeExtractionJsonLine(const QString& sourceName, const Extraction& extraction, const OutputSink& output);

}  // namespace quorbel
