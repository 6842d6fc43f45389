#pragma once

#include "core/FileDescriptor.h"

#include <QByteArray>
#include <QString>

#include <expected>
#include <memory>

namespace quorbel {

// Why the bytes of an input were not read.
struct FileReadFailure {
  enum class Case {
    notRegularFile,  // a FIFO, device or socket: reading could block or never end
    tooLarge,        // more bytes than the limit, counted while reading
    unreadable,      // the system refused; `reason` says why
  };

  Case failureCase = Case::unreadable;
  QString reason;

  bool operator==(const FileReadFailure&) const = default;
};

// An input read a piece at a time: a regular file (a symbolic link counts as
// what it points to) or standard input, at most `limit` bytes in all. Anything
// but a regular file is refused before a byte is read, so a FIFO cannot block
// and a device cannot fill memory; the limit holds however large the file
// claims to be or grows while read.
class BoundedInput {
 public:
  static std::expected<BoundedInput, FileReadFailure> openRegularFile(const QString& path, qint64 limit);
  static BoundedInput standardInput(qint64 limit);

  // Appends up to `length` more bytes to `bytes`, fewer only at the end of the
  // input; how many were appended.
  std::expected<qsizetype, FileReadFailure> readInto(QByteArray& bytes, qint64 length);

  // Appends the rest of the input to `bytes`, reserving room for the size the
  // file claims so that it is read without copies.
  std::expected<void, FileReadFailure> readRest(QByteArray& bytes);

  // How much of the input there is as far as its size tells before reading,
  // within the limit: 0 for standard input.
  qint64 claimedSize() const { return claimedSize_; }

 private:
  BoundedInput(std::unique_ptr<FileDescriptor> file, int descriptor, qint64 limit, qint64 claimedSize);

  std::unique_ptr<FileDescriptor> file_;  // none for standard input, which stays open
  int descriptor_ = -1;
  qint64 limit_ = 0;
  qint64 claimedSize_ = 0;
  qint64 bytesRead_ = 0;
};

// The whole content of a regular file, as BoundedInput reads it.
std::expected<QByteArray, FileReadFailure> readRegularFile(const QString& path, qint64 limit);

// Standard input up to its end, at most `limit` bytes.
std::expected<QByteArray, FileReadFailure> readStandardInput(qint64 limit);

// The most an input file may hold: e-mail messages, and images before
// decoding. Far above any invitation; it keeps a stray disk image from filling memory.
inline constexpr qint64 inputFileLimit = 256 * 1024 * 1024;

// "64 MB": a limit as the messages name it.
QString megabytes(qint64 bytes);

}  // namespace quorbel
