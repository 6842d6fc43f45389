#include "input/ScreenshotPreprocessing.h"

#include <QPainter>

#include <algorithm>

namespace quorbel {

namespace {

// Longest side up to which a screenshot is read at twice its size.
constexpr int largestEnlargedSide = 2000;

}  // namespace

QImage greyOnWhite(const QImage& image) {
  if (!image.hasAlphaChannel()) return image.convertToFormat(QImage::Format_Grayscale8);
  QImage flat(image.size(), QImage::Format_RGB32);
  flat.fill(Qt::white);
  QPainter painter(&flat);
  painter.drawImage(0, 0, image);
  painter.end();
  return flat.convertToFormat(QImage::Format_Grayscale8);
}

int readingScale(QSize size) { return std::max(size.width(), size.height()) <= largestEnlargedSide ? 2 : 1; }

QImage enlargedCrop(const QImage& grey, const QRect& rect, int factor) {
  const QImage crop = grey.copy(rect.intersected(grey.rect()));
  if (factor == 1) return crop;
  return crop.scaled(crop.size() * factor, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace quorbel
