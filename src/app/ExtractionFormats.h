#pragma once

#include "coordination/Extraction.h"

#include <QByteArray>
#include <QString>

namespace quorbel {

// Writes one extraction for standard output, its trailing line break included.
using ExtractionFormatter = QByteArray (*)(const QString& sourceName, const Extraction& extraction);

// The formatter for a --format value; nothing for an unknown one.
ExtractionFormatter extractionFormatter(const QString& format);

}  // namespace quorbel
