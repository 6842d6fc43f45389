/*
 * Builds the review window's fonts, colours and small widgets from the desktop's application font
 * and palette. reviewFont scales QApplication's font by a per-style factor. The colour helpers
 * either blend two palette roles with a linear RGB mix or pick a fixed shade depending on whether
 * the window colour is dark. styledLabel, divider and tintedSymbol hand back new widgets or
 * pixmaps ready to place. ReviewCard paints its own rounded rectangle: a faintly red-tinted
 * desktop base colour with a translucent edge.
 */
#include "review/ReviewStyle.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace quorbel {

namespace {

// Text sizes as multiples of the desktop's body text.
double scaleOf(TextStyle style) {
  switch (style) {
    case TextStyle::title2:
      return 1.3;
    case TextStyle::headline:
    case TextStyle::body:
      return 1.0;
    case TextStyle::subheadline:
      return 0.93;
    case TextStyle::caption:
      return 0.87;
    case TextStyle::caption2:
      return 0.82;
  }
  // Reached only for a value outside the enumerators, since every case above returns.
  return 1.0;
}

// The window colour's HSL lightness below one half counts as a dark theme; every light/dark choice
// in this file rests on this test.
bool isDark(const QPalette& palette) { return palette.color(QPalette::Window).lightnessF() < 0.5; }

// Per-channel linear mix: bShare 0 gives a, 1 gives b, e.g. 0.4 of a white window (1.0) into black
// text gives 0.4 per channel; the result is opaque whatever the inputs' alpha.
QColor mixed(const QColor& a, const QColor& b, double bShare) {
  return QColor::fromRgbF(static_cast<float>(a.redF() * (1 - bShare) + b.redF() * bShare),
                          static_cast<float>(a.greenF() * (1 - bShare) + b.greenF() * bShare),
                          static_cast<float>(a.blueF() * (1 - bShare) + b.blueF() * bShare));
}

constexpr int cardMargin = 16;
constexpr qreal cardRadius = 8;
constexpr double cardRedTint = 0.018;

}  // namespace

QFont reviewFont(TextStyle style, QFont::Weight weight) {
  QFont font = QApplication::font();
  // pointSizeF is -1 for a pixel-sized font, so then the pixel size is scaled and rounded instead,
  // e.g. 15 px × 0.87 = 13.05 → 13 px.
  if (font.pointSizeF() > 0) {
    font.setPointSizeF(font.pointSizeF() * scaleOf(style));
  } else {
    font.setPixelSize(qRound(font.pixelSize() * scaleOf(style)));
  }
  // Only a headline asked for at Normal weight becomes DemiBold; any other weight passed in is
  // kept as given.
  font.setWeight(style == TextStyle::headline && weight == QFont::Normal ? QFont::DemiBold : weight);
  return font;
}

namespace reviewColors {

QColor secondary(const QPalette& palette) {
  return mixed(palette.color(QPalette::WindowText), palette.color(QPalette::Window), 0.4);
}

QColor orange(const QPalette& palette) { return isDark(palette) ? QColor(0xff, 0xa3, 0x48) : QColor(0xb8, 0x52, 0x00); }

QColor accent(const QPalette& palette) { return palette.color(QPalette::Highlight); }

QColor quaternaryFill(const QPalette& palette, double opacity) {
  QColor fill = palette.color(QPalette::WindowText);
  // The text colour at 45% of the requested opacity, e.g. 0.4 gives alpha 0.18.
  fill.setAlphaF(static_cast<float>(0.45 * opacity));
  return fill;
}

// opacity is red's share of the mix; at the card's 0.018 the base colour barely shifts.
QColor withRedTint(const QColor& base, double opacity) { return mixed(base, QColor(255, 59, 48), opacity); }

}  // namespace reviewColors

QLabel* styledLabel(const QString& text, TextStyle style, QWidget* parent, QFont::Weight weight) {
  auto* label = new QLabel(text, parent);
  label->setFont(reviewFont(style, weight));
  return label;
}

// Both roles are set so that labels (WindowText) and editable text widgets (Text) take the colour.
void setTextColor(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, color);
  palette.setColor(QPalette::Text, color);
  widget->setPalette(palette);
}

QFrame* divider(QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Plain);
  line->setFixedHeight(1);
  QPalette faint = line->palette();
  // The shade comes from the parent's palette, so parent must not be null.
  faint.setColor(QPalette::WindowText, reviewColors::quaternaryFill(parent->palette(), 0.4));
  line->setPalette(faint);
  return line;
}

QPixmap tintedSymbol(const QString& freedesktopName, int size, const QColor& color, const QWidget* widget) {
  // The theme's icon is preferred; the bundled SVG of the same name is used when the theme has
  // none.
  const QIcon icon =
      QIcon::fromTheme(freedesktopName, QIcon(QStringLiteral(":/quorbel/icons/%1.svg").arg(freedesktopName)));
  QPixmap shape = icon.pixmap(QSize(size, size), widget->devicePixelRatioF());
  QPainter tinting(&shape);
  // SourceIn keeps the icon's alpha and replaces its colours with the fill, turning the icon into
  // a one-colour silhouette.
  tinting.setCompositionMode(QPainter::CompositionMode_SourceIn);
  tinting.fillRect(QRect(QPoint(0, 0), shape.size()), color);
  tinting.end();
  return shape;
}

ReviewCard::ReviewCard(QWidget* parent) : QFrame(parent) {
  setContentsMargins(cardMargin, cardMargin, cardMargin, cardMargin);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  // A dark card is the base colour itself; its fields and boxes are drawn a
  // shade lighter so they stand out from it.
  const QPalette desktop = QApplication::palette();
  if (isDark(desktop)) {
    QPalette fields;
    // Only Base is set on this fresh palette; Qt fills the roles left unset from the palette the
    // widget inherits.
    fields.setColor(QPalette::Base, mixed(desktop.color(QPalette::Window), desktop.color(QPalette::WindowText), 0.07));
    setPalette(fields);
  }
}

void ReviewCard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath card;
  // The half-pixel inset keeps the 1-pixel antialiased outline inside the widget instead of
  // clipping it at the edges.
  card.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cardRadius, cardRadius);
  // The fill uses the application palette's Base, not the card's, so the lighter Base set in the
  // constructor affects only child fields.
  painter.fillPath(card, reviewColors::withRedTint(QApplication::palette().color(QPalette::Base), cardRedTint));
  QColor edge = palette().color(QPalette::WindowText);
  edge.setAlphaF(0.08f);
  painter.setPen(edge);
  painter.drawPath(card);
}

}  // namespace quorbel
