#pragma once

#include "core/ChronoParsing.h"
#include "core/DateCalendar.h"
#include "core/DraftDate.h"

#include <QList>
#include <QString>

#include <optional>

// Journeys and stays state their end apart from their start, on a line of its
// own: the arrival ends a journey, the check-out a stay.
namespace quorbel {

// The earliest arrival after the start, in a text that speaks of a departure:
// a time on a line that says so before it ("Arrives 3:22 PM", "lands 9:05 AM",
// "Arrive: 9:18 AM Denver"; not "arrive by 7:45") or after an arrow from the
// departure's time ("09:00 → Edinburgh 13:21"); or a later stop of a
// timetable ("11:20  Paris Gare du Nord" under "08:01  London St Pancras"),
// which needs no word of departure. Without a stated day it is on
// the start's day, or the next when that time has passed. It is read in the
// zone of the city its line names, else in the calendar's zone. A journey
// lasts at most a day and a half; a later "arrival" is another trip.
std::optional<Instant> arrivalEnd(const DraftDate& date, const QList<ChronoParseCandidate>& candidates,
                                  const QString& text, const DateCalendar& calendar);

// The check-out after the start ("Check-out: Sun, Apr 12", "Departure: Sunday,
// April 19"): a stay of whole days ends with the check-out day; a timed stay
// at the check-out's time ("Check-out: Sun, Mar 22 (until 11:00 AM)").
std::optional<Instant> checkOutEnd(const DraftDate& date, const QList<ChronoParseCandidate>& candidates,
                                   const QString& text, const DateCalendar& calendar);

}  // namespace quorbel
