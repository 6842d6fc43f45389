#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace quorbel {

// The bytes as UTF-8, nothing when they are not valid UTF-8.
std::optional<QString> decodeUtf8(QByteArrayView bytes);

// The bytes as UTF-8, or as ISO Latin-1 when they are not valid UTF-8.
QString decodeUtf8OrLatin1(QByteArrayView bytes);

// Text of a body or encoded word under its charset name: the charset's own
// encoding, then UTF-8, then ISO Latin-1; the first that decodes wins.
QString decodeText(QByteArrayView bytes, const QString& charset);

}  // namespace quorbel
