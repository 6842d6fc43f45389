/*
 * Builds and compares the event draft's value types. Factories make a FieldSource for each kind of
 * origin, and each kind's equality checks only the fields that kind fills. Text fields are
 * compared with textEquals rather than character by character. The draft also builds its export
 * notes and a blank starting draft.
 */
#include "core/EventDraft.h"

#include "core/TextRules.h"

namespace quorbel {

namespace {

// Two missing values are equal; one missing and one present never are.
bool optionalTextEquals(const std::optional<QString>& a, const std::optional<QString>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || textEquals(*a, *b);
}

}  // namespace

// Only this kind carries a confidence; the other factories set 0.0 and leave the label empty,
// except heuristic.
FieldSource FieldSource::chrono(QString text, double confidence) {
  return {Kind::chrono, std::move(text), {}, confidence};
}

FieldSource FieldSource::dataDetector(QString text) { return {Kind::dataDetector, std::move(text), {}, 0.0}; }

FieldSource FieldSource::naturalLanguage(QString text) { return {Kind::naturalLanguage, std::move(text), {}, 0.0}; }

FieldSource FieldSource::heuristic(QString label, QString text) {
  return {Kind::heuristic, std::move(text), std::move(label), 0.0};
}

FieldSource FieldSource::userEdited() { return {Kind::userEdited, {}, {}, 0.0}; }

// Fields a kind never sets are skipped, so any two userEdited sources are equal.
bool FieldSource::operator==(const FieldSource& other) const {
  if (kind != other.kind) return false;
  switch (kind) {
    case Kind::chrono:
      return textEquals(text, other.text) && confidence == other.confidence;
    case Kind::dataDetector:
    case Kind::naturalLanguage:
      return textEquals(text, other.text);
    case Kind::heuristic:
      return textEquals(label, other.label) && textEquals(text, other.text);
    case Kind::userEdited:
      return true;
  }
  // Reached only for a kind value outside the enum's listed cases.
  return false;
}

bool ParseAlternative::operator==(const ParseAlternative& other) const {
  return id == other.id && textEquals(label, other.label) && start == other.start && end == other.end &&
         allDay == other.allDay && source == other.source;
}

// Adds the meeting request once. If the trimmed notes already hold it, ignoring case, the notes
// come back unchanged. Otherwise it follows a blank line after the trimmed notes, or stands alone
// when the notes are empty.
QString EventDraft::notesForExport() const {
  if (!createTeamsMeeting) return notes;
  const QString request = QString::fromUtf16(teamsMeetingRequest);
  const QString trimmedNotes = trimmed(notes);
  if (trimmedNotes.contains(request, Qt::CaseInsensitive)) return notes;
  if (!trimmedNotes.isEmpty()) return trimmedNotes + QStringLiteral("\n\n") + request;
  return request;
}

// Alternatives compare in order, each one's random id included, so separately built lists of
// readings differ.
bool EventDraft::operator==(const EventDraft& other) const {
  return textEquals(title, other.title) && start == other.start && end == other.end && allDay == other.allDay &&
         textEquals(timeZoneIdentifier, other.timeZoneIdentifier) && createTeamsMeeting == other.createTeamsMeeting &&
         optionalTextEquals(location, other.location) && url == other.url && textEquals(notes, other.notes) &&
         alternatives == other.alternatives && sources == other.sources;
}

EventDraft blankDraft(const QString& notes, const QString& timeZoneIdentifier) {
  EventDraft draft;
  draft.title = QString::fromUtf16(untitledEventTitle);
  draft.timeZoneIdentifier = timeZoneIdentifier;
  draft.notes = notes;
  return draft;
}

}  // namespace quorbel
