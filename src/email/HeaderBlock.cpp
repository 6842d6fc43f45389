/*
 * Cuts a message or a part into its header fields and its body, and decodes RFC 2047 encoded words
 * in field values. findHeaderBlock finds the blank line in the raw bytes and decodes only the
 * header bytes as UTF-8 or Latin-1. parseFields then unfolds continuation lines and keys trimmed
 * values by lower-cased name. splitHeaderBlock gives the same fields together with a view of the
 * body, and decodeHeaderValue is applied afterwards to single field values.
 */
#include "email/HeaderBlock.h"

#include "core/IcuRegex.h"
#include "core/TextRules.h"
#include "email/TextDecoding.h"
#include "email/TransferDecoding.h"

#include <QStringList>

namespace quorbel {

namespace {

// Line endings become LF. A line that starts with white space continues the previous field after
// one space, so "Subject: Team" followed by "  meeting" gives "Team meeting". Lines without a
// colon are dropped, and a later field with the same name overwrites the earlier one.
HeaderFields parseFields(const QString& headerText) {
  QString text = headerText;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  QStringList fieldLines;
  for (const QString& line : text.split(u'\n')) {
    if (line.isEmpty()) continue;
    if (isWhiteSpaceOrNewline(line.at(0).unicode()) && !fieldLines.isEmpty()) {
      fieldLines.last() += u' ' + trimmed(line);
    } else {
      fieldLines.append(line);
    }
  }
  HeaderFields fields;
  for (const QString& line : fieldLines) {
    const qsizetype colon = line.indexOf(u':');
    if (colon < 0) continue;
    fields.insert(lowercased(line.first(colon)), trimmed(line.sliced(colon + 1)));
  }
  return fields;
}

// "B" in either case means Base64; the regex allows only B or Q, so everything else is
// quoted-printable, where "_" stands for a space.
std::optional<QByteArray> decodeEncodedText(const QString& letter, const QString& encodedText) {
  if (letter.compare(u"b", Qt::CaseInsensitive) == 0) return decodeBase64(encodedText.toUtf8());
  QString spaced = encodedText;
  return decodeQuotedPrintable(spaced.replace(u'_', u' ').toUtf8());
}

}  // namespace

HeaderBounds findHeaderBlock(QByteArrayView data) {
  // Separators are ASCII, so finding them in the bytes finds them in the text
  // whether the data is read as UTF-8 or as ISO Latin-1.
  for (const QByteArrayView separator : {QByteArrayView("\r\n\r\n"), QByteArrayView("\n\n"), QByteArrayView("\r\r")}) {
    const qsizetype at = data.indexOf(separator);
    if (at < 0) continue;
    return {parseFields(decodeUtf8OrLatin1(data.first(at))), at + separator.size()};
  }
  return {};
}

HeaderBlock splitHeaderBlock(QByteArrayView data) {
  HeaderBounds bounds = findHeaderBlock(data);
  // The body is a view into the data, so the data must outlive it.
  return {std::move(bounds.fields), data.sliced(bounds.bodyStart)};
}

std::optional<QString> decodeHeaderValue(const std::optional<QString>& value) {
  if (!value) return std::nullopt;
  static const std::optional<IcuRegex> encodedWord =
      IcuRegex::compile(QStringLiteral("=\\?([^?]+)\\?([bBqQ])\\?([^?]+)\\?="));
  if (!encodedWord) return trimmed(*value);
  QString result = *value;
  const QList<RegexMatch> words = encodedWord->matches(result);
  // Matches are replaced from the last to the first, so the start positions of earlier matches
  // stay valid while later text changes its length. A word that fails to decode stays as written.
  for (auto word = words.crbegin(); word != words.crend(); ++word) {
    const std::optional<QByteArray> bytes = decodeEncodedText(word->groups[2], word->groups[3]);
    if (!bytes) continue;
    result.replace(word->start, word->length, decodeText(*bytes, word->groups[1]));
  }
  return trimmed(result);
}

}  // namespace quorbel
