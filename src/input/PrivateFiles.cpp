/*
 * Writes data that came from outside into a private folder without ever opening an existing file
 * or following a link. emailDropFolder places the drop folder under the user's temporary directory
 * through privateFolder. safeFileName reduces a suggested name to something creatable.
 * createPrivateFile then tries numbered variants of that name with exclusive creation, writes
 * every byte and removes a partly written file on failure.
 */
#include "input/PrivateFiles.h"

#include "core/TemporaryDirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace quorbel {

namespace {

constexpr int maximumNameLength = 120;
// Beyond this many taken names the folder is not ours to fill.
constexpr int maximumNameAttempts = 1000;

// Number 1 keeps the name as it is; higher numbers go before the complete suffix, so
// "report.tar.gz" with 3 gives "report-3.tar.gz" and "notes" with 2 gives "notes-2".
QString numbered(const QString& name, int number) {
  if (number == 1) return name;
  const QFileInfo info(name);
  const QString suffix = info.completeSuffix();
  const QString base = suffix.isEmpty() ? name : name.chopped(suffix.size() + 1);
  return suffix.isEmpty() ? QStringLiteral("%1-%2").arg(base).arg(number)
                          : QStringLiteral("%1-%2.%3").arg(base).arg(number).arg(suffix);
}

PlatformError failure(const QString& path, int error) {
  return {QStringLiteral("%1 could not be written: %2").arg(path, QString::fromLocal8Bit(std::strerror(error)))};
}

// A single write may take fewer bytes than asked, so this loops until all are written; an
// interrupted call is retried, and an error or a zero-byte write gives up.
bool writeAll(int descriptor, const QByteArray& contents) {
  qsizetype written = 0;
  while (written < contents.size()) {
    const ssize_t step = ::write(descriptor, contents.constData() + written, contents.size() - written);
    if (step < 0 && errno == EINTR) continue;
    if (step <= 0) return false;
    written += step;
  }
  return true;
}

}  // namespace

std::expected<QString, PlatformError> emailDropFolder() {
  const std::expected<QString, PlatformError> temporary = userTemporaryDirectory();
  if (!temporary) return std::unexpected(temporary.error());
  return privateFolder(*temporary, QStringLiteral("QuorbelEmailDrops"));
}

QString safeFileName(const QString& suggested, const QString& fallback) {
  QString name = suggested.section(QLatin1Char('/'), -1);
  name.removeIf([](QChar c) { return c.category() == QChar::Other_Control || c == QLatin1Char('\\'); });
  name = name.trimmed();
  while (name.startsWith(QLatin1Char('.'))) name.remove(0, 1);
  if (name.size() > maximumNameLength) {
    // Keep the extension: it tells what the file holds.
    const QString suffix = QFileInfo(name).suffix().left(16);
    // For example, a 130-character name ending in ".pdf" keeps its first 116 characters plus
    // ".pdf", which makes exactly 120.
    name = name.left(maximumNameLength - suffix.size() - 1) + QLatin1Char('.') + suffix;
  }
  return name.trimmed().isEmpty() ? fallback : name;
}

std::expected<QString, PlatformError> createPrivateFile(const QString& folder, const QString& name,
                                                        const QByteArray& contents) {
  for (int number = 1; number <= maximumNameAttempts; ++number) {
    const QString path = QDir(folder).filePath(numbered(name, number));
    const QByteArray native = QFile::encodeName(path);
    // O_EXCL with O_NOFOLLOW fails with EEXIST when anything already has the name, even a symbolic
    // link, so only a file created by this call is written.
    const int descriptor = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0) {
      if (errno == EEXIST) continue;
      return std::unexpected(failure(path, errno));
    }
    const bool written = writeAll(descriptor, contents);
    // errno is saved here because close may change it.
    const int error = errno;
    ::close(descriptor);
    if (!written) {
      ::unlink(native.constData());
      return std::unexpected(failure(path, error));
    }
    return path;
  }
  // Once all 1000 names are taken, the failure names the unnumbered path.
  return std::unexpected(failure(QDir(folder).filePath(name), EEXIST));
}

}  // namespace quorbel
