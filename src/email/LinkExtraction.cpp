#include "email/LinkExtraction.h"

#include "core/LinkText.h"

namespace quorbel {

namespace {

constexpr qsizetype pieceLength = 64 * 1024;

bool isAsciiSpace(QChar character) {
  return character == u' ' || character == u'\t' || character == u'\n' || character == u'\r' || character == u'\f';
}

}  // namespace

void WebLinks::addFoundIn(const QString& text, const LinkDetecting& detector) {
  if (text.size() <= pieceLength) {
    add(detector.detectLinks(text));
    return;
  }
  for (qsizetype start = 0; start < text.size();) {
    qsizetype end = std::min(start + pieceLength, text.size());
    while (end < text.size() && !isAsciiSpace(text.at(end - 1))) ++end;
    add(detector.detectLinks(text.sliced(start, end - start)));
    start = end;
  }
}

void WebLinks::add(const QList<QUrl>& links) {
  for (const QUrl& link : links) {
    if (!isWebLink(link)) continue;
    const QString absolute = absoluteString(link);
    if (seen_.contains(absolute)) continue;
    seen_.insert(absolute);
    links_.append(link);
  }
}

}  // namespace quorbel
