#pragma once

#include "core/EventDraft.h"
#include "core/EventLink.h"
#include "core/Instant.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>
#include <variant>

namespace quorbel {

// A point in time fixed by UTC, an offset or a zone the system knows.
struct AbsoluteTime {
  Instant instant = 0;
  bool operator==(const AbsoluteTime&) const = default;
};

// A wall-clock time without a zone: it means that time wherever the reader is.
struct FloatingTime {
  QDate date;
  QTime time;
  bool operator==(const FloatingTime&) const = default;
};

// A whole day.
struct WholeDay {
  QDate date;
  bool operator==(const WholeDay&) const = default;
};

using StatedTime = std::variant<AbsoluteTime, FloatingTime, WholeDay>;

// An event a message states exactly, in a calendar part or in event markup,
// rather than one guessed from its text. Absent fields are left to the text.
struct StatedEvent {
  QString provenance;  // "calendar invitation" or "event markup"
  QString title;
  std::optional<StatedTime> start;
  std::optional<StatedTime> end;
  std::optional<QString> timeZone;  // IANA identifier
  std::optional<QString> location;
  std::optional<EventLink> url;  // the online meeting, else the event's page, as written
  QString description;
  bool cancelled = false;
  // A table, room, seat or car held in the user's name: there is nothing to
  // join or attend, and the message's links only manage the booking.
  bool booking = false;

  bool operator==(const StatedEvent&) const = default;
};

inline constexpr auto calendarInvitationProvenance = u"calendar invitation";
inline constexpr auto eventMarkupProvenance = u"event markup";

// The instant a stated time names; floating times and whole days count in the
// given zone (a whole day from its first instant). Nothing for a date out of
// the calendar's range.
std::optional<Instant> instantOf(const StatedTime& time, const QString& timeZoneIdentifier);

// A web link as a calendar property or markup writes it, alone and whole:
// "http" or "https" with a host, its percent escapes kept as written.
std::optional<EventLink> statedWebLink(const QString& text);

// The text a stated time shows in provenance: ISO 8601.
QString statedTimeText(const StatedTime& time);

inline constexpr auto cancelledEventNote = u"This event has been cancelled.";

// Puts what the event states into the draft in place of what the text gave,
// with the event's provenance: title, start and end (in the event's zone,
// which becomes the draft's), location and link. Fields the event lacks keep
// the text's values, but for a booking's link. A cancellation is said at the
// top of the notes.
void applyStatedEvent(EventDraft& draft, const StatedEvent& event);

}  // namespace quorbel
