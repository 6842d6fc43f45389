#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

namespace quorbel {

// Header fields by lower-cased name; a field given twice keeps its last value.
using HeaderFields = QHash<QString, QString>;

struct HeaderBlock {
  HeaderFields fields;
  QByteArrayView body;
};

// The unfolded header fields before a message's or part's first blank line
// (CR LF CR LF, else LF LF, else CR CR) and where its body begins after it.
// Without a blank line the fields are empty and the body is the whole data.
struct HeaderBounds {
  HeaderFields fields;
  qsizetype bodyStart = 0;
};
HeaderBounds findHeaderBlock(QByteArrayView data);

// The same cut into fields and body. The body keeps its bytes, so each part's
// own charset decides how its text is read; it is a view into the data.
HeaderBlock splitHeaderBlock(QByteArrayView data);

// The field's value with its RFC 2047 encoded words decoded, trimmed.
std::optional<QString> decodeHeaderValue(const std::optional<QString>& value);

}  // namespace quorbel
