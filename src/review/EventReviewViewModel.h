#pragma once

#include "calendar/CalendarChoice.h"
#include "calendar/CalendarConflict.h"
#include "calendar/CalendarSaveOutcome.h"
#include "calendar/CalendarService.h"
#include "core/EventDraft.h"
#include "core/OCRDocument.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace quorbel {

// The state of one review window: the draft being edited with the provenance
// of every edit, the calendars, the conflicts of the chosen slot and the save.
// Lives on the GUI thread; the calendar service works on its pool and the
// answers come back here, so the window never waits.
class EventReviewViewModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(quorbel::EventDraft draft READ draft NOTIFY draftChanged)
  Q_PROPERTY(std::optional<QString> statusMessage READ statusMessage NOTIFY statusMessageChanged)
  Q_PROPERTY(bool isSaving READ isSaving NOTIFY isSavingChanged)
  Q_PROPERTY(QList<quorbel::CalendarChoice> calendars READ calendars NOTIFY calendarsChanged)
  Q_PROPERTY(std::optional<QString> selectedCalendarID READ selectedCalendarID NOTIFY selectedCalendarIDChanged)
  Q_PROPERTY(QList<quorbel::CalendarConflict> conflicts READ conflicts NOTIFY conflictsChanged)
  Q_PROPERTY(
      std::optional<QString> calendarStatusMessage READ calendarStatusMessage NOTIFY calendarStatusMessageChanged)
  Q_PROPERTY(bool isLoadingCalendars READ isLoadingCalendars NOTIFY isLoadingCalendarsChanged)
  Q_PROPERTY(bool isLoadingConflicts READ isLoadingConflicts NOTIFY isLoadingConflictsChanged)

 public:
  EventReviewViewModel(QImage image, OCRDocument document, EventDraft draft,
                       std::shared_ptr<const CalendarService> calendarService, QObject* parent = nullptr);

  const QImage& image() const { return image_; }
  const OCRDocument& document() const { return document_; }
  const EventDraft& draft() const { return draft_; }
  const std::optional<QString>& statusMessage() const { return statusMessage_; }
  bool isSaving() const { return isSaving_; }
  const QList<CalendarChoice>& calendars() const { return calendars_; }
  const std::optional<QString>& selectedCalendarID() const { return selectedCalendarID_; }
  const QList<CalendarConflict>& conflicts() const { return conflicts_; }
  const std::optional<QString>& calendarStatusMessage() const { return calendarStatusMessage_; }
  bool isLoadingCalendars() const { return isLoadingCalendars_; }
  bool isLoadingConflicts() const { return isLoadingConflicts_; }

  // Closes the hosting window; installed by the presenter.
  std::function<void()> closeWindow;

  std::optional<CalendarChoice> selectedCalendar() const;
  // "87% OCR confidence", or "No OCR text".
  QString confidenceLabel() const;
  // "12 lines", "1 line".
  QString lineCountLabel() const;
  // "Mar 14, 2026, 9:00 AM to Mar 14, 2026, 10:00 AM", or "No start time selected".
  QString timeSummary() const;

  // Loads the calendar list, once per window.
  void requestCalendarContext();
  // Restarts the conflict query; only the newest query may publish.
  void refreshConflicts();
  void createEvent();
  void applyAlternative(const ParseAlternative& alternative);

  // The edits of the window's controls; each marks its field as edited by the user.
  void setTitle(const QString& title);
  void setLocation(const QString& text);
  void setCalendarID(const QString& text);
  void setTimeZoneIdentifier(const QString& identifier);
  void setAllDay(bool allDay);
  void setCreateTeamsMeeting(bool create);
  void setStart(std::optional<Instant> start);
  void setEnd(std::optional<Instant> end);
  void setURL(const QString& text);
  void setNotes(const QString& notes);

  // What the text controls show for the draft.
  QString locationText() const { return draft_.location.value_or(QString()); }
  QString calendarText() const { return selectedCalendarID_.value_or(QString()); }
  QString urlText() const;

 signals:
  void draftChanged();
  void statusMessageChanged();
  void isSavingChanged();
  void calendarsChanged();
  void selectedCalendarIDChanged();
  void conflictsChanged();
  void calendarStatusMessageChanged();
  void isLoadingCalendarsChanged();
  void isLoadingConflictsChanged();

 private:
  void markEdited(EventField field);
  void setStatusMessage(std::optional<QString> message);
  void setIsSaving(bool saving);
  void setCalendars(QList<CalendarChoice> calendars);
  void setSelectedCalendarID(std::optional<QString> identifier);
  void setConflicts(QList<CalendarConflict> conflicts);
  void setCalendarStatusMessage(std::optional<QString> message);
  void setIsLoadingCalendars(bool loading);
  void setIsLoadingConflicts(bool loading);
  void finishSave(const CalendarSaveOutcome& outcome);

  QImage image_;
  OCRDocument document_;
  std::shared_ptr<const CalendarService> calendarService_;
  EventDraft draft_;
  std::optional<QString> statusMessage_;
  bool isSaving_ = false;
  QList<CalendarChoice> calendars_;
  std::optional<QString> selectedCalendarID_;
  QList<CalendarConflict> conflicts_;
  std::optional<QString> calendarStatusMessage_;
  bool isLoadingCalendars_ = false;
  bool isLoadingConflicts_ = false;
  bool didRequestCalendarContext_ = false;
  // The newest conflict query; an answer of an older one is dropped.
  quint64 conflictGeneration_ = 0;
};

// The status line after a save.
QString saveStatusMessage(const CalendarSaveOutcome& outcome, const std::optional<CalendarChoice>& calendar);

}  // namespace quorbel
