/*
 * Shows the selected calendar, the event's slot and the existing events that overlap it, all read
 * from the view model. The constructor builds the layout once and then calls refresh. refresh can
 * be called again at any time: it updates the busy indicator, the swatch, the calendar name and
 * the time summary, and then shows either a status line or a list of conflict rows. The rows are
 * rebuilt only when the conflicts or the display zone differ from the ones last shown.
 */
#include "review/CalendarPreviewPanel.h"

#include "core/TimeZones.h"
#include "review/CalendarSwatchDot.h"
#include "review/ElidedLabel.h"
#include "review/EventReviewViewModel.h"
#include "review/ReviewFormatting.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QVBoxLayout>

namespace quorbel {

namespace {

constexpr int smallProgressWidth = 48;
constexpr int smallProgressHeight = 6;

QString conflictTime(const CalendarConflict& conflict, const QString& zone) {
  // An all-day conflict shows no times; any other shows its start and end in the zone, for example
  // "9:00 AM to 9:30 AM".
  if (conflict.isAllDay) return QStringLiteral("All day");
  return formatWithStyle(conflict.start, DateStyle::none, TimeStyle::shortTime, zone) + QStringLiteral(" to ") +
         formatWithStyle(conflict.end, DateStyle::none, TimeStyle::shortTime, zone);
}

// Uses an ElidedLabel, so a long title or calendar name ends in an ellipsis instead of widening
// the card.
ElidedLabel* oneLine(const QString& text, TextStyle style, QWidget* parent, QFont::Weight weight = QFont::Normal) {
  auto* label = new ElidedLabel(text, parent);
  label->setFont(reviewFont(style, weight));
  return label;
}

}  // namespace

ConflictRow::ConflictRow(const CalendarConflict& conflict, const QString& timeZone, QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(8, 6, 8, 6);
  column->setSpacing(3);
  column->addWidget(oneLine(conflict.title, TextStyle::caption, this, QFont::DemiBold));
  // The second line holds the time range, a spaced hyphen and the calendar's name.
  auto* when = oneLine(conflictTime(conflict, timeZone) + QStringLiteral(" - ") + conflict.calendarTitle,
                       TextStyle::caption2, this);
  setTextColor(when, reviewColors::secondary(palette()));
  column->addWidget(when);
  setAccessibleName(conflict.title);
}

// Paints only a rounded background; the child labels draw on top of it.
void ConflictRow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath row;
  row.addRoundedRect(QRectF(rect()), 6, 6);
  painter.fillPath(row, reviewColors::quaternaryFill(palette(), 0.18));
}

CalendarPreviewPanel::CalendarPreviewPanel(const EventReviewViewModel& viewModel, QWidget* parent)
    : ReviewCard(parent),
      viewModel_(viewModel),
      progress_(new QProgressBar(this)),
      swatchDot_(new CalendarSwatchDot(this)),
      calendarName_(styledLabel(QString(), TextStyle::subheadline, this)),
      timeSummary_(styledLabel(QString(), TextStyle::caption, this)),
      status_(styledLabel(QString(), TextStyle::caption, this)),
      conflictList_(new QWidget(this)),
      conflictRows_(new QVBoxLayout(conflictList_)) {
  setObjectName(QStringLiteral("calendarPreviewPanel"));
  setAccessibleName(QStringLiteral("calendarPreviewPanel"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(contentsMargins());
  setContentsMargins(0, 0, 0, 0);
  column->setSpacing(12);

  auto* header = new QHBoxLayout;
  header->addWidget(styledLabel(QStringLiteral("Calendar Preview"), TextStyle::headline, this));
  header->addStretch();
  // A range of 0 to 0 makes QProgressBar show a busy animation instead of a fraction.
  progress_->setRange(0, 0);
  progress_->setTextVisible(false);
  progress_->setFixedSize(smallProgressWidth, smallProgressHeight);
  progress_->setAccessibleName(QStringLiteral("Checking for conflicts"));
  header->addWidget(progress_, 0, Qt::AlignVCenter);
  column->addLayout(header);

  auto* summary = new QHBoxLayout;
  summary->setSpacing(8);
  summary->addWidget(swatchDot_, 0, Qt::AlignVCenter);
  summary->addWidget(calendarName_);
  setTextColor(timeSummary_, reviewColors::secondary(palette()));
  summary->addWidget(timeSummary_, 1);
  column->addLayout(summary);

  status_->setWordWrap(true);
  status_->setObjectName(QStringLiteral("calendarStatus"));
  column->addWidget(status_);
  conflictRows_->setContentsMargins(0, 0, 0, 0);
  conflictRows_->setSpacing(7);
  column->addWidget(conflictList_);
  // Fills the widgets at once, so the panel is correct before the first later refresh.
  refresh();
}

void CalendarPreviewPanel::refresh() {
  progress_->setVisible(viewModel_.isLoadingConflicts());
  const std::optional<CalendarChoice> selected = viewModel_.selectedCalendar();
  swatchDot_->setSwatch(selected ? selected->swatch : std::nullopt);
  calendarName_->setText(selected ? selected->displayName() : QStringLiteral("Default calendar"));
  timeSummary_->setText(viewModel_.timeSummary());

  const QList<CalendarConflict>& conflicts = viewModel_.conflicts();
  // A status message takes priority: while one is set, the conflicts stay hidden even when there
  // are some.
  const bool listed = !viewModel_.calendarStatusMessage() && !conflicts.isEmpty();
  if (viewModel_.calendarStatusMessage()) {
    status_->setText(*viewModel_.calendarStatusMessage());
  } else if (conflicts.isEmpty()) {
    status_->setText(viewModel_.isLoadingConflicts() ? QStringLiteral("Checking for conflicts...")
                                                     : QStringLiteral("No conflicts found for this slot."));
  }
  status_->setVisible(!listed);
  const QString zone = knownTimeZoneOrSystem(viewModel_.draft().timeZoneIdentifier);
  // Comparing against what was last shown avoids tearing down and rebuilding the rows on every
  // refresh.
  if (conflicts != shownConflicts_ || zone != shownZone_) {
    // takeAt returns null once the layout is empty; it hands over only the item, so both the
    // widget and the item are deleted here.
    while (QLayoutItem* item = conflictRows_->takeAt(0)) {
      delete item->widget();
      delete item;
    }
    for (const CalendarConflict& conflict : conflicts) conflictRows_->addWidget(new ConflictRow(conflict, zone, this));
    shownConflicts_ = conflicts;
    shownZone_ = zone;
  }
  conflictList_->setVisible(listed);
}

}  // namespace quorbel
