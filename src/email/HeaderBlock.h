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
  QByteArray body;

  bool operator==(const HeaderBlock&) const = default;
};

// Cuts a message or part at the first blank line (CR LF CR LF, else LF LF,
// else CR CR) into its unfolded header fields and its body. Without a blank
// line the fields are empty and the body is the whole data. The body keeps
// its bytes, so each part's own charset decides how its text is read.
HeaderBlock splitHeaderBlock(const QByteArray& data);

// The field's value with its RFC 2047 encoded words decoded, trimmed.
std::optional<QString> decodeHeaderValue(const std::optional<QString>& value);

}  // namespace quorbel
