#pragma once

#include "input/ImageLoaderError.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <expected>
#include <variant>

namespace quorbel {

// A new image of the same size with the source drawn into it once: a deep copy
// in one fixed pixel format, whatever the source's format.
QImage redrawnCopy(const QImage& source);

// Data in which Qt finds no image.
struct NotAnImage {
  bool operator==(const NotAnImage&) const = default;
};

// An image whose header reads well but whose redrawn copy would take more
// memory than the decoder allows, with its size as the header gives it.
struct ImageTooLarge {
  QSize pixels;

  bool operator==(const ImageTooLarge&) const = default;
};

using ImageDecodingFailure = std::variant<NotAnImage, ImageTooLarge>;

// The redrawn copy of the image encoded in the data, in any format Qt reads.
std::expected<QImage, ImageDecodingFailure> imageFromData(const QByteArray& data);

// Supplies the images that text recognition reads.
class ImageLoader {
 public:
  // The redrawn copy of the image in the file.
  std::expected<QImage, ImageLoaderError> loadImage(const QString& path) const;
};

}  // namespace quorbel
