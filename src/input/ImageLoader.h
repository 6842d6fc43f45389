#pragma once

#include "input/ImageLoaderError.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <expected>
#include <optional>

namespace quorbel {

// A new image of the same size with the source drawn into it once: a deep copy
// in one fixed pixel format, whatever the source's format.
QImage redrawnCopy(const QImage& source);

// The redrawn copy of the image encoded in the data, in any format Qt reads;
// nothing when the data holds no image.
std::optional<QImage> imageFromData(const QByteArray& data);

// Supplies the images that text recognition reads.
class ImageLoader {
 public:
  // The redrawn copy of the image in the file.
  std::expected<QImage, ImageLoaderError> loadImage(const QString& path) const;
};

}  // namespace quorbel
