#include "email/LinkExtraction.h"

#include "core/LinkText.h"

#include <QSet>

namespace quorbel {

QList<QUrl> extractWebLinks(const QString& text, const LinkDetecting& detector) {
  QList<QUrl> links;
  QSet<QString> seen;
  for (const QUrl& link : detector.detectLinks(text)) {
    if (!isWebLink(link)) continue;
    const QString absolute = absoluteString(link);
    if (seen.contains(absolute)) continue;
    seen.insert(absolute);
    links.append(link);
  }
  return links;
}

}  // namespace quorbel
