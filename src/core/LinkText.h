#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace quorbel {

// The link as one text with its percent escapes kept, the form links are
// compared, cut out of titles and looked for in source texts by.
QString absoluteString(const QUrl& link);

// The text with every percent escape decoded; nothing when an escape is
// malformed or the decoded bytes are not UTF-8.
std::optional<QString> removingPercentEncoding(const QString& text);

// A link whose scheme, lower-cased, is "http" or "https".
bool isWebLink(const QUrl& link);

}  // namespace quorbel
