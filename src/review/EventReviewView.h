#pragma once

#include "core/Instant.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace quorbel {

class CalendarPreviewPanel;
class DetailsPanel;
class EventCard;
class EventReviewViewModel;

// The next full or half hour after the instant, on the zone's clock: 10:00 and
// 10:29 give 10:30, 10:30 and 10:59 give 11:00.
Instant nextHalfHour(Instant after, const QString& timeZoneIdentifier);

// The content of a review window: the draft, its source, the calendar preview,
// the alternative readings and the details in one scrolling column, over a
// bar with the status line and "Create Event".
class EventReviewView : public QWidget {
  Q_OBJECT

 public:
  explicit EventReviewView(EventReviewViewModel& viewModel, QWidget* parent = nullptr);

  QSize sizeHint() const override;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void refreshBottomBar();

  EventReviewViewModel& viewModel_;
  EventCard* eventCard_;
  CalendarPreviewPanel* calendarPreview_;
  DetailsPanel* details_;
  QLabel* statusLine_;
  QPushButton* createEventButton_;
  bool shown_ = false;
};

}  // namespace quorbel
