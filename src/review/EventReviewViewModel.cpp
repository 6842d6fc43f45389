/*
 * Holds and edits the state of one review window: the event draft, the calendar list and
 * selection, the conflicts of the draft's slot and the save status. Each control setter writes the
 * draft and marks the field as user edited through markEdited, which emits draftChanged; setters
 * for fields that affect the slot or calendar also restart the conflict query. Calendar, conflict
 * and save requests go to the calendar service, and their answers come back through .then on this
 * object, where private setters store each value and emit its signal only when it differs.
 * saveStatusMessage turns a save outcome into the status line text.
 */
#include "review/EventReviewViewModel.h"

#include "core/TextRules.h"
#include "review/ReviewFormatting.h"

#include <QFileInfo>

#include <cmath>
#include <utility>
#include <variant>

namespace quorbel {

namespace {

// Merges several lambdas into one callable that has all their call operators, so std::visit picks
// the one for each alternative of the outcome.
template <typename... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};
// Spelled out for compilers without aggregate deduction of packs (clang 16).
template <typename... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

// A reason as one sentence inside a longer message: most reasons end with
// their own full stop, which the message must not double.
QString asSentence(const QString& reason) {
  // Trailing whitespace is stripped, then a full stop is added unless the text already ends with
  // ".", "!", "?" or an ellipsis; e.g. "Access denied  " becomes "Access denied." and "Disk full!"
  // stays as it is.
  QString sentence = reason;
  while (!sentence.isEmpty() && sentence.back().isSpace()) sentence.chop(1);
  const bool ended = !sentence.isEmpty() && QStringLiteral(".!?\u2026").contains(sentence.back());
  return ended ? sentence : sentence + QLatin1Char('.');
}

}  // namespace

QString saveStatusMessage(const CalendarSaveOutcome& outcome, const std::optional<CalendarChoice>& calendar) {
  return std::visit(
      Overloaded{
          [&](const SavedToStore&) {
            // Without a selected calendar the message names "Default calendar", the same text as
            // the picker's placeholder.
            return QStringLiteral("Created event in ") +
                   (calendar ? calendar->displayName() : QStringLiteral("Default calendar")) + QLatin1Char('.');
          },
          [](const ExportedICS& exported) {
            // Only the file name of the exported ICS file is shown, not its full path.
            return QStringLiteral("Calendar save fell back to ICS: ") + asSentence(exported.reason) +
                   QStringLiteral(" Opened ") + QFileInfo(exported.file.toLocalFile()).fileName() + QLatin1Char('.');
          },
          // Nothing was written, so no file is named.
          [](const ExportFailed& failed) {
            return QStringLiteral("The event was not saved. Calendar: ") + asSentence(failed.storeReason) +
                   QStringLiteral(" ICS file: ") + asSentence(failed.exportReason);
          },
      },
      outcome);
}

EventReviewViewModel::EventReviewViewModel(QImage image, OCRDocument document, EventDraft draft,
                                           std::shared_ptr<const CalendarService> calendarService, QObject* parent)
    : QObject(parent),
      image_(std::move(image)),
      document_(std::move(document)),
      calendarService_(std::move(calendarService)),
      draft_(std::move(draft)) {}

// Returns a copy of the listed choice whose id matches the selection; none when nothing is
// selected or the id is not among calendars_.
std::optional<CalendarChoice> EventReviewViewModel::selectedCalendar() const {
  if (!selectedCalendarID_) return std::nullopt;
  for (const CalendarChoice& choice : calendars_) {
    if (choice.id == *selectedCalendarID_) return choice;
  }
  return std::nullopt;
}

QString EventReviewViewModel::confidenceLabel() const {
  if (document_.lineCount() == 0) return QStringLiteral("No OCR text");
  // The average confidence is a fraction that is truncated, not rounded: 0.876 gives 87.
  const auto percent = static_cast<int>(std::trunc(static_cast<double>(document_.averageConfidence) * 100.0));
  return QString::number(percent) + QStringLiteral("% OCR confidence");
}

QString EventReviewViewModel::lineCountLabel() const {
  const qsizetype count = document_.lineCount();
  return count == 1 ? QStringLiteral("1 line") : QString::number(count) + QStringLiteral(" lines");
}

QString EventReviewViewModel::timeSummary() const {
  if (!draft_.start) return QStringLiteral("No start time selected");
  const TimeStyle time = draft_.allDay ? TimeStyle::none : TimeStyle::shortTime;
  const QString start = formatWithStyle(*draft_.start, DateStyle::medium, time, draft_.timeZoneIdentifier);
  if (draft_.allDay) return start;
  const Instant end = draft_.end.value_or(defaultEnd(*draft_.start, false));
  return start + QStringLiteral(" to ") + formatWithStyle(end, DateStyle::medium, time, draft_.timeZoneIdentifier);
}

QString EventReviewViewModel::urlText() const { return draft_.url ? draft_.url->text : QString(); }

// Calendars are requested only once per view model, however often this is called.
void EventReviewViewModel::requestCalendarContext() {
  if (didRequestCalendarContext_) return;
  didRequestCalendarContext_ = true;
  setIsLoadingCalendars(true);
  setCalendarStatusMessage(std::nullopt);
  calendarService_->availableCalendars().then(
      this, [this](const std::expected<QList<CalendarChoice>, CalendarError>& listed) {
        // On failure the list, conflicts and selection are cleared and loading ends, so the card
        // shows its "Default calendar" placeholder next to the message.
        if (!listed) {
          setCalendars({});
          setConflicts({});
          setSelectedCalendarID(std::nullopt);
          setIsLoadingCalendars(false);
          setCalendarStatusMessage(QStringLiteral(
              "Calendar preview needs full calendar access. Create can still fall back to an ICS file."));
          return;
        }
        setCalendars(*listed);
        // The calendar marked as default is preferred, else the first listed; an empty list leaves
        // no selection.
        std::optional<QString> chosen;
        for (const CalendarChoice& choice : *listed) {
          if (choice.isDefault) {
            chosen = choice.id;
            break;
          }
        }
        if (!chosen && !listed->isEmpty()) chosen = listed->first().id;
        setSelectedCalendarID(chosen);
        setIsLoadingCalendars(false);
        // Conflicts need a selected calendar, so the first query runs once the selection is set.
        refreshConflicts();
      });
}

void EventReviewViewModel::refreshConflicts() {
  // The generation is raised before any early return, so even a skipped query drops pending
  // answers; e.g. with query 3 in flight and the start cleared, the generation becomes 4 and query
  // 3's answer is ignored when it arrives.
  const quint64 generation = ++conflictGeneration_;
  if (!draft_.start || !selectedCalendarID_) {
    setConflicts({});
    setIsLoadingConflicts(false);
    return;
  }
  setIsLoadingConflicts(true);
  setCalendarStatusMessage(std::nullopt);
  calendarService_->conflicts(draft_, selectedCalendarID_)
      .then(this, [this, generation](const std::expected<QList<CalendarConflict>, CalendarError>& found) {
        if (generation != conflictGeneration_) return;
        if (found) {
          setConflicts(*found);
          setIsLoadingConflicts(false);
          return;
        }
        setConflicts({});
        setIsLoadingConflicts(false);
        setCalendarStatusMessage(description(found.error()));
      });
}

void EventReviewViewModel::createEvent() {
  // Without a start nothing is sent; the view also disables its create button in that case.
  if (!draft_.start) return;
  setIsSaving(true);
  setStatusMessage(std::nullopt);
  calendarService_->save(draft_, selectedCalendarID_).then(this, [this](const CalendarSaveOutcome& outcome) {
    finishSave(outcome);
  });
}

void EventReviewViewModel::finishSave(const CalendarSaveOutcome& outcome) {
  setIsSaving(false);
  setStatusMessage(saveStatusMessage(outcome, selectedCalendar()));
  // Only a save into the calendar store closes the window, and only when closeWindow has been
  // installed; an ICS fallback or a failure keeps the window open with its message.
  if (std::holds_alternative<SavedToStore>(outcome) && closeWindow) closeWindow();
}

// Replaces start, end and all-day together and credits all three to the alternative's source
// rather than to the user.
void EventReviewViewModel::applyAlternative(const ParseAlternative& alternative) {
  draft_.start = alternative.start;
  draft_.end = alternative.end;
  draft_.allDay = alternative.allDay;
  for (const EventField field : {EventField::start, EventField::end, EventField::allDay}) {
    draft_.sources[field] = alternative.source;
  }
  emit draftChanged();
  refreshConflicts();
}

void EventReviewViewModel::markEdited(EventField field) {
  draft_.sources[field] = FieldSource::userEdited();
  emit draftChanged();
}

void EventReviewViewModel::setTitle(const QString& title) {
  draft_.title = title;
  markEdited(EventField::title);
}

void EventReviewViewModel::setLocation(const QString& text) {
  const QString location = trimmed(text);
  // Whitespace-only input clears the location instead of storing an empty string.
  draft_.location = location.isEmpty() ? std::nullopt : std::optional(location);
  markEdited(EventField::location);
}

void EventReviewViewModel::setCalendarID(const QString& text) {
  // The empty id of the placeholder entry means no selection.
  setSelectedCalendarID(text.isEmpty() ? std::nullopt : std::optional(text));
  markEdited(EventField::calendar);
  refreshConflicts();
}

void EventReviewViewModel::setTimeZoneIdentifier(const QString& identifier) {
  draft_.timeZoneIdentifier = identifier;
  markEdited(EventField::timeZone);
  refreshConflicts();
}

void EventReviewViewModel::setAllDay(bool allDay) {
  draft_.allDay = allDay;
  // Toggling all-day replaces the end with defaultEnd of the start, discarding any end set before.
  if (draft_.start) draft_.end = defaultEnd(*draft_.start, allDay);
  markEdited(EventField::allDay);
  refreshConflicts();
}

void EventReviewViewModel::setCreateTeamsMeeting(bool create) {
  draft_.createTeamsMeeting = create;
  markEdited(EventField::teamsMeeting);
}

void EventReviewViewModel::setStart(std::optional<Instant> start) {
  draft_.start = start;
  // An end at or before the new start is replaced by defaultEnd; e.g. with an end of 10:00, moving
  // the start to 11:00 resets the end. A later end, or a cleared start, keeps the end.
  if (start && draft_.end && *draft_.end <= *start) draft_.end = defaultEnd(*start, draft_.allDay);
  markEdited(EventField::start);
  refreshConflicts();
}

void EventReviewViewModel::setEnd(std::optional<Instant> end) {
  draft_.end = end;
  markEdited(EventField::end);
  refreshConflicts();
}

void EventReviewViewModel::setURL(const QString& text) {
  const QString typed = trimmed(text);
  // Text that QUrl rejects in strict mode clears the link instead of being stored.
  const QUrl url(typed, QUrl::StrictMode);
  // Kept as typed: the user sees and opens the very link they wrote.
  draft_.url = typed.isEmpty() || !url.isValid() ? std::nullopt : std::optional(EventLink(typed));
  markEdited(EventField::url);
}

void EventReviewViewModel::setNotes(const QString& notes) {
  draft_.notes = notes;
  markEdited(EventField::notes);
}

// Each private setter returns early on an equal value, so its signal fires only on a real change
// and listeners do not refresh for nothing.
void EventReviewViewModel::setStatusMessage(std::optional<QString> message) {
  if (statusMessage_ == message) return;
  statusMessage_ = std::move(message);
  emit statusMessageChanged();
}

void EventReviewViewModel::setIsSaving(bool saving) {
  if (isSaving_ == saving) return;
  isSaving_ = saving;
  emit isSavingChanged();
}

void EventReviewViewModel::setCalendars(QList<CalendarChoice> calendars) {
  if (calendars_ == calendars) return;
  calendars_ = std::move(calendars);
  emit calendarsChanged();
}

void EventReviewViewModel::setSelectedCalendarID(std::optional<QString> identifier) {
  if (selectedCalendarID_ == identifier) return;
  selectedCalendarID_ = std::move(identifier);
  emit selectedCalendarIDChanged();
}

void EventReviewViewModel::setConflicts(QList<CalendarConflict> conflicts) {
  if (conflicts_ == conflicts) return;
  conflicts_ = std::move(conflicts);
  emit conflictsChanged();
}

void EventReviewViewModel::setCalendarStatusMessage(std::optional<QString> message) {
  if (calendarStatusMessage_ == message) return;
  calendarStatusMessage_ = std::move(message);
  emit calendarStatusMessageChanged();
}

void EventReviewViewModel::setIsLoadingCalendars(bool loading) {
  if (isLoadingCalendars_ == loading) return;
  isLoadingCalendars_ = loading;
  emit isLoadingCalendarsChanged();
}

void EventReviewViewModel::setIsLoadingConflicts(bool loading) {
  if (isLoadingConflicts_ == loading) return;
  isLoadingConflicts_ = loading;
  emit isLoadingConflictsChanged();
}

}  // namespace quorbel
