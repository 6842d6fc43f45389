#pragma once

#include <QJsonArray>
#include <QString>

namespace quorbel {

// The top-level microdata items of HTML as JSON-LD would write them: each an
// object with "@type" (the last part of its itemtype) and its properties, a
// nested item as an object. A property given twice keeps its first value.
QJsonArray microdataItems(const QString& html);

}  // namespace quorbel
