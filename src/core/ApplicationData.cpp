#include "core/ApplicationData.h"

#include <QDir>
#include <QFileInfo>

namespace quorbel {

QString applicationDataDirectory() {
  const QFileInfo executable(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget());
  const QString installed = executable.dir().absoluteFilePath(QStringLiteral("../share/quorbel"));
  if (QFileInfo(installed).isDir()) return QDir::cleanPath(installed);
  return QStringLiteral(QUORBEL_BUILD_DATA_DIR);
}

}  // namespace quorbel
