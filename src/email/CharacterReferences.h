#pragma once

#include <QString>
#include <QStringView>

namespace quorbel {

// Decodes every HTML character reference once, as a browser reads them in an
// attribute value: the named ones ("&eacute;", "&ndash;", the legacy names
// without their ";" unless a letter, digit or "=" follows, as in a link's
// query) and the numeric ones ("&#8217;", "&#x2019;", the C1 range read as
// Windows-1252, impossible code points as U+FFFD). What a decoded reference
// gives is never read again, so "&amp;lt;" becomes "&lt;".
QString decodeCharacterReferences(QStringView text);

}  // namespace quorbel
