#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

namespace quorbel {

// The image as 8-bit grey, transparent parts over white as a viewer shows them.
QImage greyOnWhite(const QImage& image);

// How much a screenshot is enlarged before reading. Interface text at 1x is
// 11 to 15 pixels high, too small for the engine, which misreads it; doubling
// it cut the errors on the screenshot set by three quarters. Large images
// (2x screenshots, big screens) already have text of a readable size.
int readingScale(QSize size);

// The part of a grey image inside the rectangle (clipped to the image),
// enlarged by an integer factor with smooth interpolation.
QImage enlargedCrop(const QImage& grey, const QRect& rect, int factor);

}  // namespace quorbel
