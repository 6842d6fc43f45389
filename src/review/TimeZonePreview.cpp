/*
 * Shows a draft's timeZonePreviewRows as rows separated by dividers, on a rounded translucent
 * plate drawn in paintEvent. showDraft rebuilds the layout only when the rows differ from those
 * last shown. It hides the widget when there are no rows. shownRows_ holds the rows now on screen.
 */
#include "review/TimeZonePreview.h"

#include "review/ReviewStyle.h"
#include "review/TimeZoneChoices.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace quorbel {

namespace {

constexpr int symbolWidth = 22;
constexpr int symbolSize = 16;
constexpr qreal plateRadius = 8;
constexpr double plateOpacity = 0.16;

// The freedesktop names that stand for the rows' symbols.
QString freedesktopNameOf(const QString& systemImage) {
  // Any symbol name other than "sun.max.fill" maps to the location icon.
  return systemImage == QStringLiteral("sun.max.fill") ? QStringLiteral("weather-clear")
                                                       : QStringLiteral("find-location");
}

QWidget* previewRow(const TimeZonePreviewRow& row, QWidget* parent) {
  auto* widget = new QWidget(parent);
  // The tint is taken from the parent's palette, so parent must not be null.
  const QColor tint = row.tint == TimeZonePreviewRow::Tint::orange ? reviewColors::orange(parent->palette())
                                                                   : reviewColors::accent(parent->palette());
  auto* layout = new QHBoxLayout(widget);
  layout->setContentsMargins(14, 10, 14, 10);
  layout->setSpacing(12);

  auto* symbol = new QLabel(widget);
  symbol->setFixedWidth(symbolWidth);
  symbol->setAlignment(Qt::AlignCenter);
  symbol->setPixmap(tintedSymbol(freedesktopNameOf(row.systemImage), symbolSize, tint, parent));
  layout->addWidget(symbol);

  auto* names = new QVBoxLayout;
  names->setSpacing(1);
  auto* title = styledLabel(row.title.toUpper(), TextStyle::caption, widget, QFont::DemiBold);
  setTextColor(title, tint);
  names->addWidget(title);
  names->addWidget(styledLabel(row.subtitle, TextStyle::subheadline, widget));
  // Stretch factor 1 lets the names take the spare width, pushing the time range to the right
  // edge.
  layout->addLayout(names, 1);

  auto* range = styledLabel(row.timeRange, TextStyle::subheadline, widget, QFont::Medium);
  setTextColor(range, tint);
  layout->addWidget(range);
  return widget;
}

}  // namespace

TimeZonePreview::TimeZonePreview(QWidget* parent) : QWidget(parent), rows_(new QVBoxLayout(this)) {
  rows_->setContentsMargins(0, 0, 0, 0);
  rows_->setSpacing(0);
}

void TimeZonePreview::showDraft(const EventDraft& draft) {
  QList<TimeZonePreviewRow> rows = timeZonePreviewRows(draft);
  // Every edit of the draft lands here; most leave the rows as they are.
  if (rows == shownRows_ && !rows_->isEmpty()) return;
  // takeAt returns null once the layout is empty, ending the loop; each row widget and its layout
  // item are deleted.
  while (QLayoutItem* item = rows_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  for (qsizetype index = 0; index < rows.size(); ++index) {
    // Dividers go only between rows, so two rows get one divider.
    if (index > 0) rows_->addWidget(divider(this));
    rows_->addWidget(previewRow(rows[index], this));
  }
  setVisible(!rows.isEmpty());
  shownRows_ = std::move(rows);
}

void TimeZonePreview::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath plate;
  plate.addRoundedRect(QRectF(rect()), plateRadius, plateRadius);
  // Only a fill is painted, with no outline.
  painter.fillPath(plate, reviewColors::quaternaryFill(palette(), plateOpacity));
}

}  // namespace quorbel
