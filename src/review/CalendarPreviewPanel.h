#pragma once

#include "calendar/CalendarConflict.h"
#include "review/ReviewStyle.h"

class QLabel;
class QProgressBar;
class QVBoxLayout;

namespace quorbel {

class CalendarSwatchDot;
class EventReviewViewModel;

// The chosen calendar, the slot, and the events already there.
class CalendarPreviewPanel : public ReviewCard {
 public:
  explicit CalendarPreviewPanel(const EventReviewViewModel& viewModel, QWidget* parent = nullptr);
  void refresh();

 private:
  const EventReviewViewModel& viewModel_;
  QProgressBar* progress_;
  CalendarSwatchDot* swatchDot_;
  QLabel* calendarName_;
  QLabel* timeSummary_;
  QLabel* status_;
  QWidget* conflictList_;
  QVBoxLayout* conflictRows_;
  QList<CalendarConflict> shownConflicts_;
  QString shownZone_;
};

// One existing event that overlaps the slot.
class ConflictRow : public QWidget {
 public:
  ConflictRow(const CalendarConflict& conflict, const QString& timeZone, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace quorbel
