#include "analysis/PatternLinks.h"

#include "core/IcuRegex.h"
#include "core/LinkText.h"

#include <QSet>

namespace quorbel {

namespace {

const QString trimmedCharacters = QStringLiteral(".,;:!?)]}<>'\"");

QString trimmedOfPunctuation(const QString& text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && trimmedCharacters.contains(text.at(begin))) ++begin;
  while (end > begin && trimmedCharacters.contains(text.at(end - 1))) --end;
  return text.mid(begin, end - begin);
}

}  // namespace

QList<QUrl> appendPatternLinks(const QString& text, const QList<QUrl>& links) {
  QSet<QString> seen;
  for (const QUrl& link : links) seen.insert(absoluteString(link));
  const std::optional<IcuRegex> pattern = IcuRegex::compile(QStringLiteral("https?://\\S+"), true);
  if (!pattern) return links;
  QList<QUrl> result = links;
  for (const RegexMatch& match : pattern->matches(text)) {
    const QUrl link(trimmedOfPunctuation(match.text));
    if (!link.isValid() || link.isEmpty()) continue;
    const QString absolute = absoluteString(link);
    if (seen.contains(absolute)) continue;
    seen.insert(absolute);
    result.append(link);
  }
  return result;
}

}  // namespace quorbel
