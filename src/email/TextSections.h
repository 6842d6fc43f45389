#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace quorbel {

// Each text trimmed, the empty ones dropped, the rest joined by the separator.
QString joinTrimmedNonEmpty(const QStringList& texts, QStringView separator);

}  // namespace quorbel
