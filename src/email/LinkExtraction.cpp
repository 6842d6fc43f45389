#include "email/LinkExtraction.h"

#include "core/LinkText.h"

#include <algorithm>
#include <utility>

namespace quorbel {

namespace {

constexpr qsizetype pieceLength = 64 * 1024;

bool isAsciiSpace(QChar character) {
  return character == u' ' || character == u'\t' || character == u'\n' || character == u'\r' || character == u'\f';
}

}  // namespace

void WebLinks::addFoundIn(QStringView text, const LinkDetecting& detector) {
  WebLinkStream stream(*this, detector);
  stream.append(text);
  stream.finish();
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

void WebLinkStream::append(QStringView part) {
  if (pending_.isEmpty()) {
    pending_ = part.sliced(readPieces(part)).toString();
    return;
  }
  pending_.append(part);
  if (const qsizetype read = readPieces(pending_); read > 0) pending_.remove(0, read);
}

void WebLinkStream::finish() {
  if (!pending_.isEmpty()) read(std::exchange(pending_, QString()));
  searched_ = 0;
}

// A piece ends at the first white space at or after its first pieceLength
// characters (a link holds none): only a text longer than that is cut.
qsizetype WebLinkStream::readPieces(QStringView text) {
  qsizetype start = 0;
  while (text.size() - start > pieceLength) {
    qsizetype end = start + std::max(pieceLength, searched_);
    while (end < text.size() && !isAsciiSpace(text[end - 1])) ++end;
    if (!isAsciiSpace(text[end - 1])) {
      searched_ = end - start;  // the piece may go on in the next part
      break;
    }
    read(text.sliced(start, end - start));
    start = end;
    searched_ = 0;
  }
  return start;
}

void WebLinkStream::read(QStringView piece) { links_.add(detector_.detectLinks(piece.toString())); }

}  // namespace quorbel
