#include "input/ImageLoader.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace quorbel {

QImage redrawnCopy(const QImage& source) {
  // convertToFormat returns a shared copy when the format already matches.
  QImage copy = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  copy.detach();
  return copy;
}

std::optional<QImage> imageFromData(const QByteArray& data) {
  QBuffer buffer;
  buffer.setData(data);
  QImageReader reader(&buffer);
  // Photos carry their orientation separately; the image must read upright.
  reader.setAutoTransform(true);
  const QImage image = reader.read();
  if (image.isNull()) return std::nullopt;
  return redrawnCopy(image);
}

std::expected<QImage, ImageLoaderError> ImageLoader::loadImage(const QString& path) const {
  QFile file(path);
  std::optional<QImage> image;
  if (file.open(QIODevice::ReadOnly)) image = imageFromData(file.readAll());
  if (!image) return std::unexpected(ImageLoaderError{ImageLoaderError::Case::unreadable, path});
  return *image;
}

}  // namespace quorbel
