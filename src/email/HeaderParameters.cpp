/*
 * Reads a Content-Type or Content-Disposition value into its main value and a map of its
 * parameters, splitting only at semicolons that lie outside double quotes.
 */
#include "email/HeaderParameters.h"

#include "core/TextRules.h"

#include <QStringList>

namespace quorbel {

namespace {

// Quotes stay in the pieces: `a; name="x;y"` gives "a" and ` name="x;y"`. An unmatched quote keeps
// the rest of the text in one piece.
QStringList splitOutsideQuotes(const QString& text) {
  QStringList pieces;
  QString piece;
  bool insideQuotes = false;
  for (const QChar c : text) {
    if (c == u'"') insideQuotes = !insideQuotes;
    if (c == u';' && !insideQuotes) {
      pieces.append(piece);
      piece.clear();
    } else {
      piece.append(c);
    }
  }
  pieces.append(piece);
  return pieces;
}

}  // namespace

HeaderParameters parseHeaderParameters(const QString& headerValue) {
  const QStringList pieces = splitOutsideQuotes(headerValue);
  // The split always gives at least one piece, so first() is valid; a piece without "=" is
  // skipped.
  HeaderParameters result{lowercased(trimmed(pieces.first())), {}};
  for (qsizetype i = 1; i < pieces.size(); ++i) {
    const qsizetype equals = pieces[i].indexOf(u'=');
    if (equals < 0) continue;
    QString value = trimmed(pieces[i].sliced(equals + 1));
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"')) value = value.sliced(1, value.size() - 2);
    result.parameters.insert(lowercased(trimmed(pieces[i].first(equals))), value);
  }
  return result;
}

}  // namespace quorbel
