#include "calendar/XdgOpener.h"

#include <QProcess>

namespace quorbel {

void XdgOpener::open(const QUrl& url) {
  // A local file goes as its path so that no argument can be read as an option.
  const QString target = url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded);
  QProcess::startDetached(QStringLiteral("xdg-open"), {target});
}

}  // namespace quorbel
