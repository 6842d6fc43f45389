#pragma once

#include "core/LinkDetecting.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QUrl>

namespace quorbel {

// The web links of texts as the data detector finds them: "http" and "https"
// only, each absolute string once, in order of first appearance.
class WebLinks {
 public:
  // Adds the links of a text, which is read in pieces cut at white space (a
  // link holds none), so that the matches of a long text are never all held
  // at once.
  void addFoundIn(const QString& text, const LinkDetecting& detector);

  // Adds links already found, keeping those of the web not yet held.
  void add(const QList<QUrl>& links);

  const QList<QUrl>& links() const { return links_; }

 private:
  QList<QUrl> links_;
  QSet<QString> seen_;
};

}  // namespace quorbel
