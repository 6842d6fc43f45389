#pragma once

#include "coordination/Extraction.h"

#include <QByteArray>
#include <QString>

namespace quorbel {

// The draft, its provenance, its alternative readings and the document's size
// as one compact line of JSON; instants are local times with the offset of the
// draft's zone, absent values null.
QByteArray extractionJsonLine(const QString& sourceName, const Extraction& extraction);

}  // namespace quorbel
