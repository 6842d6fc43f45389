/*
 * Paints a fixed-size, antialiased dot in the calendar's colour, or in the palette's accent colour
 * when there is no swatch.
 */
#include "review/CalendarSwatchDot.h"

#include "review/ReviewStyle.h"

#include <QPainter>

namespace quorbel {

namespace {
constexpr int diameter = 10;
}

CalendarSwatchDot::CalendarSwatchDot(QWidget* parent) : QWidget(parent) { setFixedSize(diameter, diameter); }

void CalendarSwatchDot::setSwatch(std::optional<CalendarSwatch> swatch) {
  // An unchanged swatch does not request a repaint.
  if (swatch_ == swatch) return;
  swatch_ = swatch;
  update();
}

void CalendarSwatchDot::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  // The swatch components go to fromRgbF as floats, which takes each channel on a 0-to-1 scale.
  painter.setBrush(swatch_ ? QColor::fromRgbF(static_cast<float>(swatch_->red), static_cast<float>(swatch_->green),
                                              static_cast<float>(swatch_->blue), static_cast<float>(swatch_->alpha))
                           : reviewColors::accent(palette()));
  painter.drawEllipse(QRectF(rect()));
}

}  // namespace quorbel
