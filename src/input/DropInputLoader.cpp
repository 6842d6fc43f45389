/*
 * Turns drag-and-drop and clipboard data into an e-mail file or an image. loadInput looks for a
 * local e-mail file first, then a handed-over message that it writes to a private file, then an
 * image. The image comes from a dropped image file, Qt's own decoding, or any image-typed format.
 * The remaining functions answer whether a drop is worth accepting, check promised files and
 * append the drop's types to a diagnostic log.
 */
#include "input/DropInputLoader.h"

#include "input/ImageLoader.h"
#include "input/PrivateFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

#include <fcntl.h>
#include <unistd.h>

namespace quorbel {

namespace {

// Checks run from cheap to costly: the suffix, then the MIME database, then a header check on the
// first 16 KiB of the file.
bool isEmailFile(const QString& path) {
  const QFileInfo info(path);
  if (!info.isFile()) return false;
  if (info.suffix().compare(QLatin1String("eml"), Qt::CaseInsensitive) == 0) return true;
  // Inheritance covers types the MIME database derives from message/rfc822.
  if (QMimeDatabase().mimeTypeForFile(info).inherits(QLatin1String(messageMimeType))) return true;
  QFile file(path);
  return file.open(QIODevice::ReadOnly) && DropInputLoader::hasMessageHeaders(file.read(16 * 1024));
}

bool isImageFile(const QString& path) {
  const QFileInfo info(path);
  if (!info.isFile()) return false;
  // An image subtype the database knows only through an ancestor, such as a vendor type based on
  // an image type, counts as an image.
  const QMimeType type = QMimeDatabase().mimeTypeForFile(info);
  if (type.name().startsWith(QLatin1String("image/"))) return true;
  const QStringList ancestors = type.allAncestors();
  return std::any_of(ancestors.begin(), ancestors.end(),
                     [](const QString& name) { return name.startsWith(QLatin1String("image/")); });
}

std::optional<QString> firstLocalFile(const QMimeData& data, bool (*accepts)(const QString&)) {
  if (!data.hasUrls()) return std::nullopt;
  for (const QUrl& url : data.urls()) {
    // Remote URLs are skipped; only files already on this machine are examined.
    if (!url.isLocalFile()) continue;
    const QString path = url.toLocalFile();
    if (accepts(path)) return path;
  }
  return std::nullopt;
}

bool isImageType(const QString& format) { return format.startsWith(QLatin1String("image/")); }

// A missing drop folder gives back its own error unchanged.
std::expected<QString, PlatformError> writeHandedOverMessage(const QByteArray& message) {
  const std::expected<QString, PlatformError> folder = emailDropFolder();
  if (!folder) return std::unexpected(folder.error());
  return createPrivateFile(*folder, QStringLiteral("message.eml"), message);
}

}  // namespace

QString description(const DropLoadError& error) {
  return std::visit(
      [](const auto& failure) {
        // PlatformError is described by the free function; the other alternatives carry their own
        // description().
        if constexpr (std::is_same_v<std::decay_t<decltype(failure)>, PlatformError>) {
          return description(failure);
        } else {
          return failure.description();
        }
      },
      error);
}

std::expected<std::optional<DroppedInput>, DropLoadError> DropInputLoader::loadInput(const QMimeData& data) {
  if (const std::optional<QString> email = emailFilePath(data)) return DroppedEmailFile{*email};
  if (data.hasFormat(QLatin1String(messageMimeType))) {
    const QByteArray message = data.data(QLatin1String(messageMimeType));
    // An empty handed-over message falls through to the image check rather than failing.
    if (!message.isEmpty()) {
      const std::expected<QString, PlatformError> written = writeHandedOverMessage(message);
      if (!written) return std::unexpected(written.error());
      return DroppedEmailFile{*written};
    }
  }
  const std::expected<std::optional<QImage>, ImageLoaderError> image = loadPasteboardImage(data);
  // A broken image file stops the drop with an error instead of trying the next source.
  if (!image) return std::unexpected(image.error());
  if (*image) return DroppedImage{**image};
  return std::nullopt;
}

bool DropInputLoader::hasMessageHeaders(const QByteArray& start) {
  // A field name is one or more printable ASCII characters other than ':' and space, followed by a
  // colon at the line's start.
  static const QRegularExpression field(QStringLiteral("^([!-9;-~]+):"));
  bool sender = false;
  bool dateOrSubject = false;
  for (const QByteArray& raw : start.split('\n')) {
    // Latin-1 accepts any bytes, and removing '\r' lets CRLF headers match too.
    const QString line = QString::fromLatin1(raw).remove(QLatin1Char('\r'));
    // The blank line that ends the header block stops the scan; so does a header block that is cut
    // off by the 16 KiB read.
    if (line.isEmpty()) break;
    if (line.front().isSpace()) continue;  // a folded field goes on
    const QRegularExpressionMatch match = field.match(line);
    // A single line that is neither a field nor a continuation rejects the whole start; "From:
    // a\nSubject: b\n\nbody" is accepted.
    if (!match.hasMatch()) return false;
    const QString name = match.captured(1).toLower();
    sender = sender || name == QLatin1String("from");
    dateOrSubject = dateOrSubject || name == QLatin1String("date") || name == QLatin1String("subject");
  }
  return sender && dateOrSubject;
}

bool DropInputLoader::canLoadDrop(const QMimeData& data) {
  // The direct-save type is accepted here though loadInput ignores it: the promised file is taken
  // up separately.
  return hasImage(data) || emailFilePath(data) || data.hasFormat(QLatin1String(messageMimeType)) ||
         data.hasFormat(QLatin1String(directSaveMimeType));
}

bool DropInputLoader::hasEmailLikeType(const QMimeData& data) {
  const QStringList formats = data.formats();
  return std::any_of(formats.begin(), formats.end(), [](const QString& format) {
    // A lower-case substring match, so "message/rfc822" and any type containing "outlook" or "eml"
    // both count.
    const QString type = format.toLower();
    return type.contains(QLatin1String("outlook")) || type.contains(QLatin1String("email")) ||
           type.contains(QLatin1String("message")) || type.contains(QLatin1String("eml"));
  });
}

std::optional<QString> DropInputLoader::emailFilePath(const QMimeData& data) {
  return firstLocalFile(data, isEmailFile);
}

std::optional<QString> DropInputLoader::imageFilePath(const QMimeData& data) {
  return firstLocalFile(data, isImageFile);
}

bool DropInputLoader::hasImage(const QMimeData& data) {
  if (data.hasImage() || imageFilePath(data)) return true;
  const QStringList formats = data.formats();
  return std::any_of(formats.begin(), formats.end(), isImageType);
}

std::expected<std::optional<QImage>, ImageLoaderError> DropInputLoader::loadPasteboardImage(const QMimeData& data) {
  if (const std::optional<QString> path = imageFilePath(data)) {
    // A dropped file is preferred over inline image data, and its errors are passed on.
    const std::expected<QImage, ImageLoaderError> image = ImageLoader().loadImage(*path);
    if (!image) return std::unexpected(image.error());
    return *image;
  }
  if (data.hasImage()) {
    const QImage image = qvariant_cast<QImage>(data.imageData());
    if (!image.isNull()) return redrawnCopy(image);
  }
  // Types Qt does not decode by itself, and sources whose first type is broken.
  for (const QString& format : data.formats()) {
    // Each image-typed format is tried in turn until one decodes; one that fails to decode moves
    // on to the next.
    if (!isImageType(format)) continue;
    if (const auto image = imageFromData(data.data(format))) return *image;
  }
  return std::nullopt;
}

std::expected<QString, DropLoadError> DropInputLoader::acceptPromisedFile(const QMimeData& data, const QString& path) {
  // ".eml" is matched in any letter case; otherwise the drop's types have to look like mail.
  const bool named = QFileInfo(path).suffix().compare(QLatin1String("eml"), Qt::CaseInsensitive) == 0;
  if (named || hasEmailLikeType(data)) return path;
  return std::unexpected(DropInputLoaderError{DropInputLoaderError::Case::unsupportedPromisedFile, path});
}

QString DropInputLoader::dragDiagnosticLogPath() {
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return QDir(data).filePath(QStringLiteral("quorbel/DragPasteboard.log"));
}

std::expected<QString, PlatformError> DropInputLoader::writeDragDiagnosticLog(const QMimeData& data) {
  const QString path = dragDiagnosticLogPath();
  // Creates every missing parent folder; a failure names the folder rather than the file.
  if (!QDir().mkpath(QFileInfo(path).path())) {
    return std::unexpected(PlatformError{QStringLiteral("%1 could not be created.").arg(QFileInfo(path).path())});
  }
  // Only the types, never the data: it may be someone's mail.
  QByteArray entry = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toUtf8() + " drop with types:\n";
  for (const QString& format : data.formats()) entry += "  " + format.toUtf8() + '\n';
  // O_NOFOLLOW refuses a symbolic link at the log's own name, O_APPEND keeps earlier entries, and
  // 0600 applies only when the file is created.
  const int descriptor =
      ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  // A short write counts as a failure, just as an open that fails does.
  const bool written = descriptor >= 0 && ::write(descriptor, entry.constData(), entry.size()) == entry.size();
  // The descriptor is closed whether or not the write succeeded.
  if (descriptor >= 0) ::close(descriptor);
  if (!written) return std::unexpected(PlatformError{QStringLiteral("%1 could not be written.").arg(path)});
  return path;
}

}  // namespace quorbel
