#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

namespace quorbel {

// The image as 8-bit grey, transparent parts over white as a viewer shows them.
QImage greyOnWhite(const QImage& image);

// The grey image as dark text on white in every part: a dark part (a dark
// theme's page, a side bar, a selected row, a coloured banner or button) and
// a part with text lighter than its background (a coloured chat bubble) are
// inverted, with the part's background stretched to white. The engine
// takes a dark block beside light ones for a picture and drops its text, and
// its one threshold for the whole page loses grey text on a dark or grey part.
QImage darkOnLight(const QImage& grey);

// How much a screenshot is enlarged before reading. Interface text at 1x is
// 11 to 15 pixels high, too small for the engine, which misreads it; doubling
// it cut the errors on the screenshot set by three quarters. Large images
// (2x screenshots, big screens) already have text of a readable size.
int readingScale(QSize size);

// The part of a grey image inside the rectangle (clipped to the image),
// enlarged by an integer factor with smooth interpolation.
QImage enlargedCrop(const QImage& grey, const QRect& rect, int factor);

}  // namespace quorbel
