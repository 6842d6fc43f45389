#pragma once

#include "input/ImageLoaderError.h"

#include <QImage>
#include <QString>

#include <expected>

namespace quorbel {

// A new image of the same size with the source drawn into it once: a deep copy
// in one fixed pixel format, whatever the source's format.
QImage redrawnCopy(const QImage& source);

// Supplies the images that text recognition reads.
class ImageLoader {
 public:
  // The redrawn copy of the image in the file, in any format Qt reads.
  std::expected<QImage, ImageLoaderError> loadImage(const QString& path) const;
};

}  // namespace quorbel
