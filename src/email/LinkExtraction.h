#pragma once

#include "core/LinkDetecting.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringView>
#include <QUrl>

namespace quorbel {

// The web links of texts as the data detector finds them: "http" and "https"
// only, each absolute string once, in order of first appearance.
class WebLinks {
 public:
  // Adds the links of a text, which is read in pieces cut at white space (a
  // link holds none), so that the matches of a long text are never all held
  // at once.
  void addFoundIn(QStringView text, const LinkDetecting& detector);

  // Adds links already found, keeping those of the web not yet held.
  void add(const QList<QUrl>& links);

  const QList<QUrl>& links() const { return links_; }

 private:
  QList<QUrl> links_;
  QSet<QString> seen_;
};

// WebLinks::addFoundIn for a text that arrives in parts: the same pieces are
// read, and only the part of a piece not yet complete is held.
class WebLinkStream {
 public:
  WebLinkStream(WebLinks& links, const LinkDetecting& detector) : links_(links), detector_(detector) {}

  void append(QStringView part);
  // Reads the last piece.
  void finish();

 private:
  // Reads the complete pieces at the start of `text`; gives their length.
  qsizetype readPieces(QStringView text);
  void read(QStringView piece);

  WebLinks& links_;
  const LinkDetecting& detector_;
  QString pending_;
  qsizetype searched_ = 0;  // how far the end of pending_'s first piece was looked for
};

}  // namespace quorbel
