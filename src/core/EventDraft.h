#pragma once

#include "core/EventLink.h"
#include "core/Instant.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <map>
#include <optional>

namespace quorbel {

// The draft's fields, as keys of its provenance map; the order is the
// declaration order.
enum class EventField { title, start, end, allDay, timeZone, calendar, teamsMeeting, location, url, notes };

// Where a field's value came from. A tagged value: only the payload of its
// kind takes part in comparisons.
struct FieldSource {
  enum class Kind { chrono, dataDetector, naturalLanguage, heuristic, userEdited };

  Kind kind = Kind::userEdited;
  QString text;             // chrono, dataDetector, naturalLanguage, heuristic
  QString label;            // heuristic
  double confidence = 0.0;  // chrono

  static FieldSource chrono(QString text, double confidence);
  static FieldSource dataDetector(QString text);
  static FieldSource naturalLanguage(QString text);
  static FieldSource heuristic(QString label, QString text);
  static FieldSource userEdited();

  bool operator==(const FieldSource& other) const;
};

// Another reading of the event's date that review offers. Each alternative
// has its own identity, so two made separately are never equal.
struct ParseAlternative {
  QUuid id;
  QString label;
  Instant start = 0;
  std::optional<Instant> end;
  bool allDay = false;
  FieldSource source;

  bool operator==(const ParseAlternative& other) const;
};

inline constexpr auto untitledEventTitle = u"Untitled Event";
inline constexpr auto teamsMeetingRequest = u"Teams meeting requested.";

struct EventDraft {
  QString title;
  std::optional<Instant> start;
  std::optional<Instant> end;
  bool allDay = false;
  QString timeZoneIdentifier;
  bool createTeamsMeeting = false;
  std::optional<QString> location;
  std::optional<EventLink> url;
  QString notes;
  QList<ParseAlternative> alternatives;
  std::map<EventField, FieldSource> sources;

  bool hasStart() const { return start.has_value(); }

  // The notes saved with the event: the notes, with the online-meeting request
  // added once when one is asked for.
  QString notesForExport() const;

  bool operator==(const EventDraft& other) const;
};

// "Untitled Event" with no dates, in the given zone, with the given notes.
EventDraft blankDraft(const QString& notes, const QString& timeZoneIdentifier);

}  // namespace quorbel
