#include "core/BoundedFileReading.h"

#include "core/FileDescriptor.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace quorbel {

namespace {

constexpr qint64 chunkSize = 1024 * 1024;

FileReadFailure systemFailure(int error) {
  return {FileReadFailure::Case::unreadable, QString::fromLocal8Bit(std::strerror(error))};
}

// Reads to the end or to one byte past the limit, whichever comes first.
std::expected<QByteArray, FileReadFailure> readDescriptor(int descriptor, qint64 limit, qint64 expectedSize) {
  QByteArray bytes;
  bytes.reserve(std::clamp<qint64>(expectedSize, 0, limit) + 1);
  while (true) {
    qint64 wanted = std::min(chunkSize, limit + 1 - bytes.size());
    // Within the reserved room while there is some, so a file of the size it
    // claims is never copied into a larger buffer.
    if (const qint64 room = bytes.capacity() - bytes.size(); room > 0) wanted = std::min(wanted, room);
    const qsizetype before = bytes.size();
    bytes.resize(before + wanted);
    const ssize_t count = ::read(descriptor, bytes.data() + before, static_cast<size_t>(wanted));
    if (count < 0 && errno == EINTR) {
      bytes.resize(before);
      continue;
    }
    if (count < 0) return std::unexpected(systemFailure(errno));
    bytes.resize(before + count);
    if (bytes.size() > limit) return std::unexpected(FileReadFailure{FileReadFailure::Case::tooLarge, {}});
    if (count == 0) return bytes;
  }
}

}  // namespace

std::expected<QByteArray, FileReadFailure> readRegularFile(const QString& path, qint64 limit) {
  // Non-blocking, so that opening a FIFO without a writer returns at once to be refused.
  const FileDescriptor file{::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
  if (file.value < 0) return std::unexpected(systemFailure(errno));
  struct stat status {};
  if (::fstat(file.value, &status) != 0) return std::unexpected(systemFailure(errno));
  if (S_ISDIR(status.st_mode)) return std::unexpected(systemFailure(EISDIR));
  if (!S_ISREG(status.st_mode)) return std::unexpected(FileReadFailure{FileReadFailure::Case::notRegularFile, {}});
  return readDescriptor(file.value, limit, status.st_size);
}

std::expected<QByteArray, FileReadFailure> readStandardInput(qint64 limit) {
  return readDescriptor(STDIN_FILENO, limit, 0);
}

QString megabytes(qint64 bytes) { return QStringLiteral("%1 MB").arg(bytes / (1024 * 1024)); }

}  // namespace quorbel
