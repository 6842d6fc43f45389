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

// "2025-03-04T10:00:00-08:00"; milliseconds appear only when there are some.
// An unknown zone gives UTC.
QString localDateTimeText(Instant instant, const QString& timeZoneIdentifier);

}  // namespace quorbel
