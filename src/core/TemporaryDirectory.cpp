/*
 * Finds or makes a folder only the current user can use and writes new files into it, each failure
 * becoming a PlatformError with the path and the system's reason. userTemporaryDirectory prefers
 * the session's runtime folder when it passes the owner and permission checks, otherwise uses
 * privateFolder in the system's temporary folder. writePrivateTemporaryFile opens its subfolder as
 * a descriptor and creates the file relative to it, so the folder that was checked is the one
 * written into.
 */
#include "core/TemporaryDirectory.h"

#include "core/FileDescriptor.h"

#include <QDir>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quorbel {

namespace {

PlatformError refused(const QString& path, const QString& why) {
  return {QStringLiteral("The temporary folder %1 cannot be used: %2").arg(path, why)};
}

QString systemReason() { return QString::fromLocal8Bit(std::strerror(errno)); }

// The session's runtime folder is not ours to repair, only to trust or pass by.
bool isTrustedRuntimeFolder(const QString& path) {
  // lstat describes a symbolic link itself, so a link fails S_ISDIR; mode & 022 refuses any group
  // or other write bit, so 0755 passes and 0775 fails.
  struct stat status {};
  return QDir::isAbsolutePath(path) && ::lstat(QFile::encodeName(path).constData(), &status) == 0 &&
         S_ISDIR(status.st_mode) && status.st_uid == ::getuid() && (status.st_mode & 022) == 0;
}

// The subfolder, made or found, opened without following a link, the user's
// own and closed to others.
std::expected<int, PlatformError> openPrivateSubfolder(const QString& parent, const QString& name) {
  const QString path = QDir(parent).filePath(name);
  // Working from the parent's descriptor ties mkdirat and openat to the same folder even if its
  // path changes meanwhile.
  const FileDescriptor parentFolder{::open(QFile::encodeName(parent).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (parentFolder.value < 0) return std::unexpected(refused(parent, systemReason()));
  const QByteArray native = QFile::encodeName(name);
  // EEXIST is accepted: an existing subfolder is reused, and the checks below decide whether it
  // may be.
  if (::mkdirat(parentFolder.value, native.constData(), 0700) != 0 && errno != EEXIST) {
    return std::unexpected(refused(path, systemReason()));
  }
  // O_NOFOLLOW makes the open fail on a symbolic link in the folder's place, and O_DIRECTORY on
  // anything that is not a folder.
  const int folder = ::openat(parentFolder.value, native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder < 0) return std::unexpected(refused(path, systemReason()));
  // Owned from here so each early return below closes it; release hands the descriptor to the
  // caller on success.
  FileDescriptor owned{folder};
  struct stat status {};
  if (::fstat(folder, &status) != 0) return std::unexpected(refused(path, systemReason()));
  if (status.st_uid != ::getuid()) return std::unexpected(refused(path, QStringLiteral("it belongs to another user")));
  // Only group and other bits are cleared; a folder already at 0700 skips the fchmod.
  if ((status.st_mode & 077) != 0 && ::fchmod(folder, 0700) != 0) {
    return std::unexpected(refused(path, systemReason()));
  }
  return owned.release();
}

bool writeAll(int file, const QByteArray& contents) {
  qsizetype written = 0;
  while (written < contents.size()) {
    const ssize_t count = ::write(file, contents.constData() + written, static_cast<size_t>(contents.size() - written));
    // A write interrupted by a signal is retried; any other zero or negative count ends in
    // failure, errno telling why.
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    written += count;
  }
  return true;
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
  if (!runtime.isEmpty() && isTrustedRuntimeFolder(runtime)) return runtime;
  // The user's numeric id in the name keeps users apart, e.g. quorbel-1000 for uid 1000.
  return privateFolder(QDir::tempPath(), QStringLiteral("quorbel-%1").arg(::getuid()));
}

std::expected<QString, PlatformError> writePrivateTemporaryFile(const QString& folderName, const QString& fileName,
                                                                const QByteArray& contents) {
  const std::expected<QString, PlatformError> base = userTemporaryDirectory();
  if (!base) return std::unexpected(base.error());
  const std::expected<int, PlatformError> opened = openPrivateSubfolder(*base, folderName);
  if (!opened) return std::unexpected(opened.error());
  const FileDescriptor folder{*opened};
  const QString path = QDir(QDir(*base).filePath(folderName)).filePath(fileName);
  const QByteArray native = QFile::encodeName(fileName);
  const FileDescriptor file{
      ::openat(folder.value, native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600)};
  if (file.value < 0) {
    return std::unexpected(PlatformError{QStringLiteral("%1 could not be written: %2").arg(path, systemReason())});
  }
  // fchmod sets 0600 whatever the umask narrowed the open's mode to.
  if (::fchmod(file.value, 0600) != 0 || !writeAll(file.value, contents)) {
    // errno is read before unlinkat, which may change it.
    const QString reason = systemReason();
    ::unlinkat(folder.value, native.constData(), 0);
    return std::unexpected(PlatformError{QStringLiteral("%1 could not be written: %2").arg(path, reason)});
  }
  return path;
}

}  // namespace quorbel
