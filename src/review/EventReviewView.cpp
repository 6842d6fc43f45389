/*
 * Builds the review window's content: a scrolling column with the event card, source preview,
 * calendar preview, optional alternatives and details, over a bottom bar with a status line and
 * the Create Event button. The view model's change signals are routed to the refresh methods of
 * just the sections that show that state, with draftChanged refreshing every section that reads
 * the draft. On first show the card's default start is reset to the next half hour and the model
 * is asked for the calendar list. Return triggers the create button and Escape closes the window.
 */
#include "review/EventReviewView.h"

#include "core/DateCalendar.h"
#include "core/TimeZones.h"
#include "review/AlternativesPanel.h"
#include "review/CalendarPreviewPanel.h"
#include "review/DetailsPanel.h"
#include "review/EventCard.h"
#include "review/EventReviewViewModel.h"
#include "review/ReviewStyle.h"
#include "review/SourcePreviewCard.h"

#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quorbel {

namespace {

// Bounds and preferred size of the window, applied in the constructor and sizeHint.
constexpr QSize smallestSize(540, 620);
constexpr QSize idealSize(620, 760);
constexpr QSize largestSize(720, 860);
// Fraction of red that paintEvent mixes into the window colour.
constexpr double windowRedTint = 0.035;
// The status line is capped at this many text lines, so a long save message wraps but does not
// make the bar taller.
constexpr int statusLines = 2;

// Current time in whole seconds since the epoch, as an Instant.
Instant currentInstant() { return static_cast<Instant>(QDateTime::currentSecsSinceEpoch()); }

}  // namespace

// Splits the instant into wall-clock parts in the zone, moves to minute 30 or to minute 0 of the
// next hour, and converts back; e.g. 10:45:20.500 gives 11:00:00.000, with seconds and
// milliseconds zeroed. If the zone cannot split or rebuild the time, the input instant is returned
// unchanged.
Instant nextHalfHour(Instant after, const QString& timeZoneIdentifier) {
  const DateCalendar calendar(timeZoneIdentifier);
  const std::optional<CalendarComponents> now = calendar.components(after);
  if (!now) return after;
  // Minute 30 of this hour, or minute 0 of the next; the calendar rolls hour 24
  // over into the next day.
  CalendarComponents next = *now;
  next.second = 0;
  next.millisecond = 0;
  if (now->minute < 30) {
    next.minute = 30;
  } else {
    next.minute = 0;
    next.hour += 1;
  }
  return calendar.instant(next).value_or(after);
}

// The card gets a default start computed now; showEvent computes it again at first show, as time
// may pass before the window appears.
EventReviewView::EventReviewView(EventReviewViewModel& viewModel, QWidget* parent)
    : QWidget(parent),
      viewModel_(viewModel),
      eventCard_(new EventCard(viewModel, nextHalfHour(currentInstant(), systemTimeZoneIdentifier()))),
      calendarPreview_(new CalendarPreviewPanel(viewModel)),
      details_(new DetailsPanel(viewModel)),
      statusLine_(styledLabel(QString(), TextStyle::body, this)),
      createEventButton_(new QPushButton(QStringLiteral("Create Event"), this)) {
  setObjectName(QStringLiteral("reviewWindow"));
  setAccessibleName(QStringLiteral("reviewWindow"));
  setMinimumSize(smallestSize);
  setMaximumSize(largestSize);

  auto* sections = new QWidget;
  sections->setAutoFillBackground(false);
  auto* column = new QVBoxLayout(sections);
  // The column's minimum becomes its own at once, so when a section grows
  // (conflicts arriving, the source text unfolding) the scroll area makes room
  // before the rows are laid out, instead of squeezing them for a turn.
  column->setSizeConstraint(QLayout::SetMinimumSize);
  column->setContentsMargins(18, 18, 18, 18);
  column->setSpacing(14);
  column->addWidget(eventCard_);
  column->addWidget(new SourcePreviewCard(viewModel));
  column->addWidget(calendarPreview_);
  // The alternatives panel is added only when the draft has alternatives at construction.
  if (!viewModel.draft().alternatives.isEmpty()) column->addWidget(new AlternativesPanel(viewModel));
  column->addWidget(details_);
  column->addStretch();

  auto* scroller = new QScrollArea(this);
  // A resizable widget takes the viewport's width, and with the horizontal bar off the column
  // never scrolls sideways.
  scroller->setWidget(sections);
  scroller->setWidgetResizable(true);
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Neither the column nor the viewport fills its background, so the tint painted by paintEvent
  // shows through.
  scroller->viewport()->setAutoFillBackground(false);

  auto* bar = new QWidget(this);
  bar->setObjectName(QStringLiteral("bottomBar"));
  bar->setAutoFillBackground(true);
  auto* barLayout = new QHBoxLayout(bar);
  barLayout->setContentsMargins(18, 12, 18, 12);
  barLayout->setSpacing(14);
  statusLine_->setWordWrap(true);
  statusLine_->setObjectName(QStringLiteral("statusLine"));
  statusLine_->setAccessibleName(QStringLiteral("statusLine"));
  statusLine_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  statusLine_->setMaximumHeight(QFontMetrics(statusLine_->font()).lineSpacing() * statusLines);
  barLayout->addWidget(statusLine_, 1);
  createEventButton_->setObjectName(QStringLiteral("createEventButton"));
  createEventButton_->setAccessibleName(QStringLiteral("createEventButton"));
  createEventButton_->setDefault(true);
  createEventButton_->setFont(reviewFont(TextStyle::body, QFont::DemiBold));
  const int symbol = QFontMetrics(createEventButton_->font()).height();
  QIcon createSymbol;
  // Tints the symbol for the normal and disabled states with the matching ButtonText colour, so
  // the icon dims with the label when the button is disabled.
  for (const auto mode : {QIcon::Normal, QIcon::Disabled}) {
    const QColor color =
        palette().color(mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active, QPalette::ButtonText);
    createSymbol.addPixmap(tintedSymbol(QStringLiteral("appointment-new"), symbol, color, this), mode);
  }
  createEventButton_->setIcon(createSymbol);
  createEventButton_->setMinimumHeight(createEventButton_->sizeHint().height() + 8);
  barLayout->addWidget(createEventButton_, 0, Qt::AlignVCenter);

  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);
  root->addWidget(scroller, 1);
  root->addWidget(divider(this));
  root->addWidget(bar);

  connect(createEventButton_, &QPushButton::clicked, &viewModel_, &EventReviewViewModel::createEvent);
  // Any draft change can affect the card, the preview, the details and whether creating is
  // allowed, so all four refresh.
  connect(&viewModel_, &EventReviewViewModel::draftChanged, this, [this] {
    eventCard_->refresh();
    calendarPreview_->refresh();
    details_->refresh();
    refreshBottomBar();
  });
  // Calendar list, selection and loading changes affect only the card's calendar picker and the
  // preview panel.
  for (auto signal : {&EventReviewViewModel::calendarsChanged, &EventReviewViewModel::selectedCalendarIDChanged,
                      &EventReviewViewModel::isLoadingCalendarsChanged}) {
    connect(&viewModel_, signal, this, [this] {
      eventCard_->refresh();
      calendarPreview_->refresh();
    });
  }
  // Conflict results and calendar messages are shown only in the preview panel.
  for (auto signal : {&EventReviewViewModel::conflictsChanged, &EventReviewViewModel::isLoadingConflictsChanged,
                      &EventReviewViewModel::calendarStatusMessageChanged}) {
    connect(&viewModel_, signal, calendarPreview_, &CalendarPreviewPanel::refresh);
  }
  for (auto signal : {&EventReviewViewModel::statusMessageChanged, &EventReviewViewModel::isSavingChanged}) {
    connect(&viewModel_, signal, this, &EventReviewView::refreshBottomBar);
  }
  // Sets the status line and button state before any model signal arrives.
  refreshBottomBar();
}

QSize EventReviewView::sizeHint() const { return idealSize; }

// The setup runs only on the first show; later shows after a hide keep the state already set.
void EventReviewView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shown_) return;
  shown_ = true;
  eventCard_->setDefaultStartDate(nextHalfHour(currentInstant(), systemTimeZoneIdentifier()));
  viewModel_.requestCalendarContext();
}

// Return and Enter click the create button only while it is enabled, and are consumed either way.
void EventReviewView::keyPressEvent(QKeyEvent* event) {
  // Return presses the default button, as in a dialog; editors that take
  // Return themselves never pass it on.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (createEventButton_->isEnabled()) createEventButton_->click();
    return;
  }
  if (event->key() == Qt::Key_Escape) {
    window()->close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void EventReviewView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), reviewColors::withRedTint(palette().color(QPalette::Window), windowRedTint));
}

// A status message takes precedence over the missing-start hint, and with neither the line is
// empty. The button needs a start and no save in progress, matching createEvent's own check of the
// start.
void EventReviewView::refreshBottomBar() {
  const EventDraft& draft = viewModel_.draft();
  if (viewModel_.statusMessage()) {
    statusLine_->setText(*viewModel_.statusMessage());
    setTextColor(statusLine_, reviewColors::secondary(palette()));
  } else if (!draft.hasStart()) {
    statusLine_->setText(QStringLiteral("Add a start date before creating the event."));
    setTextColor(statusLine_, reviewColors::orange(palette()));
  } else {
    statusLine_->clear();
  }
  createEventButton_->setEnabled(draft.hasStart() && !viewModel_.isSaving());
}

}  // namespace quorbel
