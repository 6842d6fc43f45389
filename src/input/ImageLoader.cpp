#include "input/ImageLoader.h"

#include <QImageReader>

namespace quorbel {

QImage redrawnCopy(const QImage& source) {
  // convertToFormat returns a shared copy when the format already matches.
  QImage copy = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  copy.detach();
  return copy;
}

std::expected<QImage, ImageLoaderError> ImageLoader::loadImage(const QString& path) const {
  QImageReader reader(path);
  // Photos carry their orientation separately; the image must read upright.
  reader.setAutoTransform(true);
  const QImage image = reader.read();
  if (image.isNull()) return std::unexpected(ImageLoaderError{ImageLoaderError::Case::unreadable, path});
  return redrawnCopy(image);
}

}  // namespace quorbel
