#include "core/TemporaryDirectory.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace quorbel {

namespace {

PlatformError refused(const QString& path, const QString& why) {
  return {QStringLiteral("The temporary folder %1 cannot be used: %2").arg(path, why)};
}

}  // namespace

std::expected<QString, PlatformError> privateFolder(const QString& parent, const QString& name) {
  const QString path = QDir(parent).filePath(name);
  const QByteArray native = QFile::encodeName(path);
  if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
    return std::unexpected(refused(path, QString::fromLocal8Bit(std::strerror(errno))));
  }
  struct stat status {};
  if (::lstat(native.constData(), &status) != 0) {
    return std::unexpected(refused(path, QString::fromLocal8Bit(std::strerror(errno))));
  }
  if (!S_ISDIR(status.st_mode)) return std::unexpected(refused(path, QStringLiteral("it is not a folder")));
  if (status.st_uid != ::getuid()) {
    return std::unexpected(refused(path, QStringLiteral("it belongs to another user")));
  }
  // Ours, but perhaps made with a looser mask: close it to others.
  if ((status.st_mode & 077) != 0 && ::chmod(native.constData(), 0700) != 0) {
    return std::unexpected(refused(path, QString::fromLocal8Bit(std::strerror(errno))));
  }
  return path;
}

std::expected<QString, PlatformError> userTemporaryDirectory() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir()) return runtime;
  return privateFolder(QDir::tempPath(), QStringLiteral("quorbel-%1").arg(::getuid()));
}

}  // namespace quorbel
