/*
 * Paints sources that have no picture of their own as preview images. renderEmailPreview condenses
 * an e-mail's headers into one subtitle and hands over to renderTextPreview. That function draws a
 * rounded card on the window colour, then an elided title, an optional faded subtitle and the body
 * lines that previewBodyLines picks, in the fixed-width font. Sizes are in device-independent
 * pixels, and the bitmap is allocated at the screen's scale.
 */
#include "app/SourcePreviewRenderer.h"

#include "core/TextRules.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

namespace quorbel {

namespace {

// Layout in device-independent pixels: the card sits 28 inside each image edge, and text sits 22
// inside the card.
constexpr qreal cardInset = 28;
constexpr qreal cardRadius = 16;
constexpr qreal textInset = 22;
constexpr qreal lineSpacing = 4;
constexpr qsizetype maximumBodyLines = 7;

QFont systemFont(qreal pixelSize, QFont::Weight weight) {
  QFont font = QGuiApplication::font();
  font.setPixelSize(qRound(pixelSize));
  font.setWeight(weight);
  return font;
}

// The text colour at 60% opacity serves as the secondary label colour, so it follows light and
// dark palettes alike.
QColor secondaryLabel(const QPalette& palette) {
  QColor color = palette.color(QPalette::Text);
  color.setAlphaF(0.6f);
  return color;
}

}  // namespace

QStringList previewBodyLines(const QString& body) {
  QStringList lines;
  for (const QString& line : splitAtEachNewline(body)) {
    // Lines of only whitespace are skipped and do not count toward the seven.
    if (trimmed(line).isEmpty()) continue;
    lines.append(line);
    if (lines.size() == maximumBodyLines) break;
  }
  return lines;
}

QImage renderTextPreview(const QString& title, const std::optional<QString>& subtitle, const QString& body,
                         QSize size) {
  // Without a GUI application the image is drawn at scale 1. At scale 2, a request for 400×300
  // gives an 800×600 bitmap whose painter still works in 400×300 units.
  const qreal scale = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
  QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  const QPalette palette = QGuiApplication::palette();
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  painter.fillRect(QRectF(QPointF(0, 0), size), palette.color(QPalette::Window));

  const QRectF card = QRectF(QPointF(0, 0), size).adjusted(cardInset, cardInset, -cardInset, -cardInset);
  QPainterPath cardShape;
  cardShape.addRoundedRect(card, cardRadius, cardRadius);
  painter.fillPath(cardShape, palette.color(QPalette::Base));

  const qreal textWidth = card.width() - 2 * textInset;
  painter.setPen(palette.color(QPalette::Text));
  painter.setFont(systemFont(22, QFont::DemiBold));
  // The title box starts 28 below the card top and is 30 high. The body starts at 68 without a
  // subtitle; with one, the subtitle sits at 62 and the body moves to 94.
  const QRectF titleBox(card.left() + textInset, card.top() + 28, textWidth, 30);
  painter.drawText(titleBox, Qt::AlignLeft | Qt::AlignTop,
                   painter.fontMetrics().elidedText(title, Qt::ElideRight, qRound(textWidth)));

  qreal bodyTop = card.top() + 68;
  if (subtitle) {
    painter.setPen(secondaryLabel(palette));
    painter.setFont(systemFont(15, QFont::Normal));
    const QRectF subtitleBox(card.left() + textInset, card.top() + 62, textWidth, 22);
    painter.drawText(subtitleBox, Qt::AlignLeft | Qt::AlignTop,
                     painter.fontMetrics().elidedText(*subtitle, Qt::ElideRight, qRound(textWidth)));
    bodyTop = card.top() + 94;
  }

  // Each line is cut at its end rather than wrapped; lines that would leave
  // the body's box are not drawn.
  const QRectF bodyBox(card.left() + textInset, bodyTop, textWidth, card.bottom() - 26 - bodyTop);
  QFont monospaced = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  monospaced.setPixelSize(18);
  painter.setFont(monospaced);
  painter.setPen(secondaryLabel(palette));
  const QFontMetricsF metrics(monospaced);
  qreal y = bodyBox.top();
  for (const QString& line : previewBodyLines(body)) {
    // A line is drawn only if its full height fits above the box bottom, which lies 26 above the
    // card's bottom edge.
    if (y + metrics.height() > bodyBox.bottom()) break;
    // Tabs are widened to four spaces before eliding, so the width measured is the width drawn.
    const QString shown = metrics.elidedText(QString(line).replace(QLatin1Char('\t'), QStringLiteral("    ")),
                                             Qt::ElideRight, bodyBox.width());
    painter.drawText(QPointF(bodyBox.left(), y + metrics.ascent()), shown);
    y += metrics.height() + lineSpacing;
  }
  return image;
}

QImage renderEmailPreview(const QString& subject, const std::optional<QString>& from,
                          const std::optional<QString>& sentDate, const QString& body, QSize size) {
  QStringList facts;
  // Each present fact is trimmed, and one left empty is dropped. A blank sender thus leaves only
  // the date, and no facts at all means no subtitle line.
  for (const std::optional<QString>& fact : {from, sentDate}) {
    if (!fact) continue;
    if (const QString value = trimmed(*fact); !value.isEmpty()) facts.append(value);
  }
  const std::optional<QString> subtitle =
      facts.isEmpty() ? std::nullopt : std::optional(facts.join(QStringLiteral(" | ")));
  return renderTextPreview(subject.isEmpty() ? QStringLiteral("Email") : subject, subtitle, body, size);
}

}  // namespace quorbel
