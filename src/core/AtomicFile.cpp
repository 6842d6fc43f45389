/*
 * Writes a whole file through QSaveFile and reports any failed step with the path and Qt's reason.
 */
#include "core/AtomicFile.h"

#include <QSaveFile>

namespace quorbel {

std::expected<void, PlatformError> writeFileAtomically(const QString& path, const QByteArray& contents) {
  QSaveFile file(path);
  // A short write fails too; an uncommitted QSaveFile discards its temporary file.
  if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() || !file.commit()) {
    return std::unexpected(PlatformError{QStringLiteral("%1 could not be written: %2").arg(path, file.errorString())});
  }
  return {};
}

}  // namespace quorbel
