#pragma once

#include <QByteArray>
#include <QString>

#include <expected>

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

// The whole content of a regular file (a symbolic link counts as what it
// points to), at most `limit` bytes. Anything else is refused before a byte
// is read, so a FIFO cannot block and a device cannot fill memory; the limit
// holds however large the file claims to be or grows while read.
std::expected<QByteArray, FileReadFailure> readRegularFile(const QString& path, qint64 limit);

// Standard input up to its end, at most `limit` bytes.
std::expected<QByteArray, FileReadFailure> readStandardInput(qint64 limit);

// The most an input file may hold: e-mail messages, and images before
// decoding. Far above any invitation; it keeps a stray disk image from filling memory.
inline constexpr qint64 inputFileLimit = 256 * 1024 * 1024;

// "64 MB": a limit as the messages name it.
QString megabytes(qint64 bytes);

}  // namespace quorbel
