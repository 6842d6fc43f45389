/*
 * Reads regular files or standard input in pieces under a byte limit. openRegularFile checks the
 * kind of file on the opened descriptor and records its claimed size. readRest reserves that much
 * room and calls readInto until a call returns less than a chunk. readInto reads at most one byte
 * past the limit, so an oversized input is caught while reading.
 */
#include "core/BoundedFileReading.h"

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

}  // namespace

BoundedInput::BoundedInput(std::unique_ptr<FileDescriptor> file, int descriptor, qint64 limit, qint64 claimedSize)
    : file_(std::move(file)), descriptor_(descriptor), limit_(limit), claimedSize_(claimedSize) {}

std::expected<BoundedInput, FileReadFailure> BoundedInput::openRegularFile(const QString& path, qint64 limit) {
  // Non-blocking, so that opening a FIFO without a writer returns at once to be refused.
  auto file = std::make_unique<FileDescriptor>(
      ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (file->value < 0) return std::unexpected(systemFailure(errno));
  // fstat on the opened descriptor checks the very file that will be read, not the path a second
  // time.
  struct stat status {};
  if (::fstat(file->value, &status) != 0) return std::unexpected(systemFailure(errno));
  // A directory is reported as the system's is-a-directory error; other non-regular kinds become
  // notRegularFile.
  if (S_ISDIR(status.st_mode)) return std::unexpected(systemFailure(EISDIR));
  if (!S_ISREG(status.st_mode)) return std::unexpected(FileReadFailure{FileReadFailure::Case::notRegularFile, {}});
  // Taken before the owning pointer is moved into the result.
  const int descriptor = file->value;
  return BoundedInput(std::move(file), descriptor, limit, std::clamp<qint64>(status.st_size, 0, limit));
}

BoundedInput BoundedInput::standardInput(qint64 limit) { return BoundedInput(nullptr, STDIN_FILENO, limit, 0); }

// Reads to the length or to one byte past the limit, whichever comes first.
std::expected<qsizetype, FileReadFailure> BoundedInput::readInto(QByteArray& bytes, qint64 length) {
  const qsizetype start = bytes.size();
  while (bytes.size() - start < length) {
    // With a limit of 10 and 10 bytes read, wanted is 1: any byte that arrives makes the count 11
    // and fails as too large, while 0 bytes means the input ended within the limit.
    qint64 wanted = std::min({chunkSize, length - (bytes.size() - start), limit_ + 1 - bytesRead_});
    // Within the reserved room while there is some, so a file of the size it
    // claims is never copied into a larger buffer.
    if (const qint64 room = bytes.capacity() - bytes.size(); room > 0) wanted = std::min(wanted, room);
    const qsizetype before = bytes.size();
    bytes.resize(before + wanted);
    const ssize_t count = ::read(descriptor_, bytes.data() + before, static_cast<size_t>(wanted));
    // An interrupted read is dropped and retried.
    if (count < 0 && errno == EINTR) {
      bytes.resize(before);
      continue;
    }
    if (count < 0) return std::unexpected(systemFailure(errno));
    bytes.resize(before + count);
    bytesRead_ += count;
    if (bytesRead_ > limit_) return std::unexpected(FileReadFailure{FileReadFailure::Case::tooLarge, {}});
    if (count == 0) break;
  }
  return bytes.size() - start;
}

std::expected<void, FileReadFailure> BoundedInput::readRest(QByteArray& bytes) {
  // The extra byte leaves room for the final read that finds the end, so a file of its claimed
  // size never makes the buffer grow.
  bytes.reserve(bytes.size() + std::max<qint64>(claimedSize_ - bytesRead_, 0) + 1);
  while (true) {
    const auto count = readInto(bytes, chunkSize);
    if (!count) return std::unexpected(count.error());
    // readInto returns short only at the end of the input.
    if (*count < chunkSize) return {};
  }
}

std::expected<QByteArray, FileReadFailure> readRegularFile(const QString& path, qint64 limit) {
  auto input = BoundedInput::openRegularFile(path, limit);
  if (!input) return std::unexpected(input.error());
  QByteArray bytes;
  if (auto read = input->readRest(bytes); !read) return std::unexpected(read.error());
  return bytes;
}

std::expected<QByteArray, FileReadFailure> readStandardInput(qint64 limit) {
  QByteArray bytes;
  if (auto read = BoundedInput::standardInput(limit).readRest(bytes); !read) return std::unexpected(read.error());
  return bytes;
}

// Whole mebibytes, rounded down: 256 MiB reads "256 MB".
QString megabytes(qint64 bytes) { return QStringLiteral("%1 MB").arg(bytes / (1024 * 1024)); }

}  // namespace quorbel
