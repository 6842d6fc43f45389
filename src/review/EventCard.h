#pragma once

#include "core/Instant.h"
#include "review/ReviewStyle.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace quorbel {

class CalendarSwatchDot;
class DateTimeTextFields;
class EventReviewViewModel;
class TimeZonePreview;

// The draft itself: title and location, then the labelled rows for all-day,
// start, end, calendar, zone and the online meeting, then the zone preview.
class EventCard : public ReviewCard {
 public:
  // `defaultStartDate` stands in for a missing start.
  EventCard(EventReviewViewModel& viewModel, Instant defaultStartDate, QWidget* parent = nullptr);

  // Shows the view model's state; a field the user is typing in keeps its text.
  void refresh();
  void setDefaultStartDate(Instant defaultStartDate);

 private:
  void showState();
  void refreshCalendarPicker();
  void refreshTimeZonePicker();

  EventReviewViewModel& viewModel_;
  Instant defaultStartDate_ = 0;
  // A control's write during a refresh asks for another refresh after it.
  bool refreshing_ = false;
  bool refreshAgain_ = false;
  QLineEdit* titleField_;
  QLineEdit* locationField_;
  QCheckBox* allDayToggle_;
  DateTimeTextFields* startPicker_;
  DateTimeTextFields* endPicker_;
  CalendarSwatchDot* swatchDot_;
  QComboBox* calendarPicker_;
  QComboBox* timeZonePicker_;
  QCheckBox* teamsMeetingToggle_;
  TimeZonePreview* timeZonePreview_;
};

// A labelled row of the event card: the label right-aligned in a fixed column.
QWidget* eventRow(const QString& label, QWidget* content, QWidget* parent);

}  // namespace quorbel
