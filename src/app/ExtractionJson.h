#pragma once

#include "coordination/Extraction.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace quorbel {

// The draft, its provenance, its alternative readings and the document's size
// as one JSON object; instants are local times with the offset of the draft's
// zone, absent values null.
QJsonObject extractionJson(const QString& sourceName, const Extraction& extraction);

// That object as one compact line.
QByteArray extractionJsonLine(const QString& sourceName, const Extraction& extraction);

}  // namespace quorbel
