#include "email/LinkExtraction.h"

#include "core/TextRules.h"

#include <QSet>

namespace quorbel {

QList<QUrl> extractWebLinks(const QString& text, const DataDetecting& detector) {
  QList<QUrl> links;
  QSet<QString> seen;
  for (const QUrl& link : detector.detectDataItems(text, 0).links) {
    const QString scheme = lowercased(link.scheme());
    if (scheme != u"http" && scheme != u"https") continue;
    if (seen.contains(link.toString(QUrl::FullyEncoded))) continue;
    seen.insert(link.toString(QUrl::FullyEncoded));
    links.append(link);
  }
  return links;
}

}  // namespace quorbel
