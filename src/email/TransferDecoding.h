#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace quorbel {

// Base64 with every byte outside the alphabet skipped. Nothing when what is
// left is not whole, correctly padded groups of four.
std::optional<QByteArray> decodeBase64(QByteArrayView encoded);

// "=XX" gives the byte XX, "=" before a line end joins the lines, and any
// other "=" stays as it is.
QByteArray decodeQuotedPrintable(QByteArrayView encoded);

// A body under its Content-Transfer-Encoding ("base64", "quoted-printable").
// Nothing when the body is its own content: under any other encoding, or one
// that fails, the bytes stay as they are and need no copy.
std::optional<QByteArray> transferDecode(QByteArrayView body, const std::optional<QString>& encoding);

}  // namespace quorbel
