/*
 * Decodes a mail body from its Content-Transfer-Encoding into the raw bytes it carries.
 * transferDecode picks the decoder by the encoding's trimmed, lower-cased name and answers nothing
 * for any other name. Base64 goes through a 256-entry lookup table built at compile time.
 * Quoted-printable goes through a byte-by-byte scan that uses softBreakEnd and hexValue.
 */
#include "email/TransferDecoding.h"

#include "core/TextRules.h"

#include <array>

namespace quorbel {

namespace {

// Table marks for bytes that are skipped, and for '=', kept negative so that they never clash with
// the sextet values 0 to 63.
constexpr int notInAlphabet = -1;
constexpr int padding = -2;

// Built at compile time: every byte starts out skipped, then the 64 alphabet characters get their
// index and '=' gets the padding mark.
constexpr std::array<int, 256> base64Values = [] {
  std::array<int, 256> values{};
  values.fill(notInAlphabet);
  const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (int i = 0; i < 64; ++i) values[static_cast<unsigned char>(alphabet[i])] = i;
  values['='] = padding;
  return values;
}();

// Both letter cases count, so "=3d" and "=3D" decode alike; -1 tells the caller that the character
// is no hex digit.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Where a soft line break that starts with the '=' at the given place ends:
// "=" closes its line, though transport may have left white space or a stray
// carriage return before the line feed. Nothing when the '=' starts none.
std::optional<qsizetype> softBreakEnd(QByteArrayView encoded, qsizetype equals) {
  // For "=  \r\n" at place 0 the scan passes two spaces and the carriage return and answers 5, the
  // place just after the line feed.
  qsizetype end = equals + 1;
  while (end < encoded.size() && (encoded[end] == ' ' || encoded[end] == '\t' || encoded[end] == '\r')) ++end;
  if (end < encoded.size() && encoded[end] == '\n') return end + 1;
  return std::nullopt;
}

}  // namespace

std::optional<QByteArray> decodeBase64(QByteArrayView encoded) {
  QByteArray decoded;
  // Three bytes per four characters, plus room for a last group; 8 characters reserve 9 bytes.
  decoded.reserve(encoded.size() / 4 * 3 + 3);
  std::array<int, 4> group{};
  int filled = 0;
  int paddingSeen = 0;
  for (const char c : encoded) {
    const int value = base64Values[static_cast<unsigned char>(c)];
    if (value == notInAlphabet) continue;
    if (paddingSeen > 0 && value != padding) return std::nullopt;  // data after the end
    if (value == padding) {
      // Padding may only fill the third and fourth places of a group; "Q===" fails here.
      if (filled < 2) return std::nullopt;
      ++paddingSeen;
      if (++filled < 4) continue;
    } else {
      group[filled++] = value;
      if (filled < 4) continue;
    }
    // Four sextets give three bytes; "QQ==" holds 16 and 16 with two paddings, so only
    // (16<<2)|(16>>4) = 65 is appended.
    decoded.append(static_cast<char>((group[0] << 2) | (group[1] >> 4)));
    if (paddingSeen < 2) decoded.append(static_cast<char>(((group[1] & 0xF) << 4) | (group[2] >> 2)));
    if (paddingSeen < 1) decoded.append(static_cast<char>(((group[2] & 0x3) << 6) | group[3]));
    filled = 0;
    if (paddingSeen > 0) paddingSeen = 3;  // only more padding-free input is an error now
  }
  // Characters left over that fill no whole group make the input invalid rather than being
  // dropped.
  if (filled != 0) return std::nullopt;
  return decoded;
}

QByteArray decodeQuotedPrintable(QByteArrayView encoded) {
  QByteArray decoded;
  decoded.reserve(encoded.size());
  const qsizetype size = encoded.size();
  for (qsizetype i = 0; i < size; ++i) {
    const char c = encoded[i];
    if (c != '=') {
      decoded.append(c);
    } else if (const std::optional<qsizetype> end = softBreakEnd(encoded, i)) {
      // Less one, because the loop's increment moves past the line feed.
      i = *end - 1;
    } else if (i + 2 < size && hexValue(encoded[i + 1]) >= 0 && hexValue(encoded[i + 2]) >= 0) {
      decoded.append(static_cast<char>(hexValue(encoded[i + 1]) * 16 + hexValue(encoded[i + 2])));
      i += 2;
    } else {
      decoded.append(c);
    }
  }
  return decoded;
}

std::optional<QByteArray> transferDecode(QByteArrayView body, const std::optional<QString>& encoding) {
  // Trimmed and lower-cased, so " Base64 " is recognised; an absent header gives an empty name
  // that matches neither decoder.
  const QString name = encoding ? lowercased(trimmed(*encoding)) : QString();
  if (name == u"base64") return decodeBase64(body);
  if (name == u"quoted-printable") return decodeQuotedPrintable(body);
  return std::nullopt;
}

}  // namespace quorbel
