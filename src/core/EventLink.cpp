/*
 * Keeps a link spelled as the source text writes it, falling back to QUrl's spelling when the text
 * does not hold it.
 */
#include "core/EventLink.h"

#include "core/LinkText.h"

namespace quorbel {

EventLink::EventLink(const QUrl& url) : text(absoluteString(url)) {}

namespace {

// The two spellings differ at most in the case of the hex digits after a '%'.
bool sameButEscapeCase(QStringView written, QStringView normalised) {
  if (written.size() != normalised.size()) return false;
  for (qsizetype i = 0; i < written.size(); ++i) {
    if (written[i] == normalised[i]) continue;
    // A '%' one or two places back puts this character among the escape's hex digits; in "%3a"
    // against "%3A", the 'a' uppercases to match.
    const bool inEscape = (i >= 1 && written[i - 1] == u'%') || (i >= 2 && written[i - 2] == u'%');
    if (!inEscape || written[i].toUpper() != normalised[i]) return false;
  }
  return true;
}

}  // namespace

EventLink writtenLink(const QUrl& url, const QString& text) {
  const QString normalised = absoluteString(url);
  for (qsizetype from = text.indexOf(normalised, 0, Qt::CaseInsensitive); from >= 0;
       from = text.indexOf(normalised, from + 1, Qt::CaseInsensitive)) {
    const QStringView written = QStringView(text).sliced(from, normalised.size());
    if (sameButEscapeCase(written, normalised)) return EventLink(written.toString());
  }
  return EventLink(url);
}

}  // namespace quorbel
