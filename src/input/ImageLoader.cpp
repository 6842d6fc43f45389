#include "input/ImageLoader.h"

#include "core/BoundedFileReading.h"

#include <QBuffer>
#include <QImageReader>

namespace quorbel {

namespace {

// Image files beyond this are not screenshots or photos of an invitation.
constexpr qint64 imageFileLimit = 256 * 1024 * 1024;

}  // namespace

QImage redrawnCopy(const QImage& source) {
  // convertToFormat returns a shared copy when the format already matches.
  QImage copy = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  copy.detach();
  return copy;
}

std::expected<QImage, ImageDecodingFailure> imageFromData(const QByteArray& data) {
  QBuffer buffer;
  buffer.setData(data);
  QImageReader reader(&buffer);
  // Photos carry their orientation separately; the image must read upright.
  reader.setAutoTransform(true);
  // Judged from the header before decoding, at the size of the redrawn copy:
  // the reader would refuse it only at its own depth, and with a bare warning.
  const QSize size = reader.size();
  const qint64 limit = static_cast<qint64>(QImageReader::allocationLimit()) * 1024 * 1024;
  if (size.isValid() && limit > 0 && static_cast<qint64>(size.width()) * size.height() * 4 > limit) {
    return std::unexpected(ImageTooLarge{size});
  }
  const QImage image = reader.read();
  if (image.isNull()) return std::unexpected(NotAnImage{});
  return redrawnCopy(image);
}

std::expected<QImage, ImageLoaderError> ImageLoader::loadImage(const QString& path) const {
  const auto bytes = readRegularFile(path, imageFileLimit);
  const auto image = bytes ? imageFromData(*bytes) : std::unexpected(ImageDecodingFailure(NotAnImage{}));
  if (!image) return std::unexpected(ImageLoaderError{ImageLoaderError::Case::unreadable, path});
  return *image;
}

}  // namespace quorbel
