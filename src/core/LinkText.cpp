/*
 * Link helpers: the fully encoded text form of a QUrl, a strict percent decoder, and an http(s)
 * scheme test.
 */
#include "core/LinkText.h"

#include "core/TextRules.h"

#include <QStringDecoder>

#include <cctype>

namespace quorbel {

QString absoluteString(const QUrl& link) { return link.toString(QUrl::FullyEncoded); }

std::optional<QString> removingPercentEncoding(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  QByteArray decoded;
  decoded.reserve(utf8.size());
  // Decoding works on UTF-8 bytes, so consecutive escapes can rebuild one multi-byte character.
  for (qsizetype i = 0; i < utf8.size(); ++i) {
    if (utf8[i] != '%') {
      decoded.append(utf8[i]);
      continue;
    }
    // Fewer than two characters after '%', or a non-hex one, rejects the whole text.
    if (i + 2 >= utf8.size() || !std::isxdigit(static_cast<unsigned char>(utf8[i + 1])) ||
        !std::isxdigit(static_cast<unsigned char>(utf8[i + 2]))) {
      return std::nullopt;
    }
    decoded.append(static_cast<char>(utf8.mid(i + 1, 2).toInt(nullptr, 16)));
    i += 2;
  }
  // A stateless decoder flags a UTF-8 sequence that is invalid or cut off, which then gives
  // nothing.
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString result = decoder.decode(decoded);
  if (decoder.hasError()) return std::nullopt;
  return result;
}

bool isWebLink(const QUrl& link) {
  const QString scheme = lowercased(link.scheme());
  return scheme == u"http" || scheme == u"https";
}

}  // namespace quorbel
