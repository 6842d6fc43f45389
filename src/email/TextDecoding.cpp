#include "email/TextDecoding.h"

#include "core/TextRules.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>

#include <memory>

namespace quorbel {

namespace {

struct ConverterCloser {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};

// Stops at the first byte sequence the encoding does not allow, so that the
// fallback chain gets its turn.
std::optional<QString> decodeStrictly(QByteArrayView bytes, const char* encoding) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UConverter, ConverterCloser> converter(ucnv_open(encoding, &status));
  if (U_FAILURE(status)) return std::nullopt;
  ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  if (U_FAILURE(status)) return std::nullopt;
  // None of our encodings yields more UTF-16 units than it reads bytes.
  QString text(bytes.size(), Qt::Uninitialized);
  auto* target = reinterpret_cast<UChar*>(text.data());
  const char* source = bytes.data();
  ucnv_toUnicode(converter.get(), &target, target + text.size(), &source, source + bytes.size(), nullptr, true,
                 &status);
  if (U_FAILURE(status)) return std::nullopt;
  text.truncate(target - reinterpret_cast<UChar*>(text.data()));
  return text;
}

const char* encodingForCharset(const QString& charset) {
  const QString name = lowercased(charset).replace(u'_', u'-');
  if (name == u"us-ascii" || name == u"ascii") return "US-ASCII";
  if (name == u"iso-8859-1" || name == u"latin1" || name == u"latin-1") return "ISO-8859-1";
  // Outlook's own: curly quotes and dashes where Latin-1 has control characters.
  if (name == u"windows-1252" || name == u"cp1252" || name == u"x-cp1252") return "windows-1252";
  if (name == u"utf-16") return "UTF-16";  // byte-order mark decides, big-endian without one
  if (name == u"utf-16le") return "UTF-16LE";
  if (name == u"utf-16be") return "UTF-16BE";
  return "UTF-8";
}

}  // namespace

std::optional<QString> decodeUtf8(QByteArrayView bytes) { return decodeStrictly(bytes, "UTF-8"); }

QString decodeUtf8OrLatin1(QByteArrayView bytes) {
  if (auto text = decodeUtf8(bytes)) return *std::move(text);
  return QString::fromLatin1(bytes);
}

QString decodeText(QByteArrayView bytes, const QString& charset) {
  if (auto text = decodeStrictly(bytes, encodingForCharset(charset))) return *std::move(text);
  // Latin-1 gives a character for every byte, so the chain always ends here.
  return decodeUtf8OrLatin1(bytes);
}

}  // namespace quorbel
