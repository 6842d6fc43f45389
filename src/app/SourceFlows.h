#pragma once

#include "app/ExtractArguments.h"
#include "app/SourceFile.h"
#include "coordination/Extraction.h"

#include <expected>

namespace quorbel {

// Runs the flow of the source's kind.
std::expected<Extraction, CommandLineProblem> extractFromSource(const SourceFile& source,
                                                                const ExtractionContext& context);

}  // namespace quorbel
