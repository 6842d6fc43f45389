/*
 * Finds data folders relative to the running executable, with a build-time path as fallback.
 */
#include "core/ApplicationData.h"

#include <QDir>
#include <QFileInfo>

namespace quorbel {

QString installedOrBuildPath(const QString& installed, const QString& buildTree) {
  const QFileInfo executable(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget());
  // For /usr/bin/quorbel this is /usr/bin/../share/quorbel, cleaned to /usr/share/quorbel when it
  // exists.
  const QString beside = executable.dir().absoluteFilePath(QStringLiteral("../") + installed);
  if (QFileInfo(beside).isDir()) return QDir::cleanPath(beside);
  return buildTree;
}

QString applicationDataDirectory() {
  return installedOrBuildPath(QStringLiteral("share/quorbel"), QStringLiteral(QUORBEL_BUILD_DATA_DIR));
}

}  // namespace quorbel
