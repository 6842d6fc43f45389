/*
 * A plain-text label that paints its text cut to fit its width, ending in an ellipsis, while the
 * full text stays its text, tooltip and accessible name.
 */
#include "review/ElidedLabel.h"

#include <QPainter>

namespace quorbel {

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setWordWrap(false);
  setTextFormat(Qt::PlainText);
  // The Ignored horizontal policy lets layouts shrink the label below its text's width, which is
  // what triggers the elision.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  setToolTip(text);
  setAccessibleName(text);
}

QString ElidedLabel::shownText() const {
  return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void ElidedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(foregroundRole()));
  // Paints with the label's own foreground colour and alignment.
  painter.drawText(contentsRect(), static_cast<int>(alignment()), shownText());
}

}  // namespace quorbel
