/*
 * Extends a list of links with the http and https URLs a regex finds in the text, dropping any
 * whose absolute string matches a given link or one already added.
 */
#include "analysis/PatternLinks.h"

#include "core/IcuRegex.h"
#include "core/LinkText.h"
#include "core/TextRules.h"

#include <QSet>

namespace quorbel {

namespace {

// Punctuation that ends a sentence or encloses a link rather than belonging to it.
constexpr QStringView trimmedCharacters = u".,;:!?)]}<>'\"";

}  // namespace

QList<QUrl> appendPatternLinks(const QString& text, const QList<QUrl>& links) {
  QSet<QString> seen;
  for (const QUrl& link : links) seen.insert(absoluteString(link));
  static const std::optional<IcuRegex> pattern = IcuRegex::compile(QStringLiteral("https?://\\S+"), true);
  // If the pattern does not compile, the links come back unchanged.
  if (!pattern) return links;
  QList<QUrl> result = links;
  for (const RegexMatch& match : pattern->matches(text)) {
    // Punctuation such as ")." after a link is cut off before the URL is parsed.
    const QUrl link(trimmedOf(match.text, trimmedCharacters));
    if (!link.isValid() || link.isEmpty()) continue;
    const QString absolute = absoluteString(link);
    if (seen.contains(absolute)) continue;
    seen.insert(absolute);
    result.append(link);
  }
  return result;
}

}  // namespace quorbel
