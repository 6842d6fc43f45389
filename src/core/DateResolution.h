#pragma once

#include "core/ChronoParsing.h"
#include "core/DateCalendar.h"
#include "core/DatePlacement.h"
#include "core/DraftDate.h"
#include "core/EventDraft.h"

#include <QList>

#include <optional>

// The date rules: which of the date parser's candidates, or which pair of a
// date and a nearby time, give the event's dates, and which other readings
// review offers. The candidates come in the parser's order; all calendar
// arithmetic uses the given calendar, whose zone decides where days begin.
namespace quorbel {

// Whether the text stated the candidate's start day (a date or a weekday), or its time of day.
bool hasCertainDate(const ChronoParseCandidate& candidate);
bool hasCertainTime(const ChronoParseCandidate& candidate);

// 0.8 with a stated date (else 0.55), plus 0.15 with a stated time and 0.05
// with an end, at most 0.98.
double chronoConfidence(const ChronoParseCandidate& candidate);

// A date-only candidate followed within 180 characters by a time-only one,
// read as that time on that date.
std::optional<DraftDate> combineDateWithTime(const QList<ChronoParseCandidate>& candidates,
                                             const DateCalendar& calendar);

// The text the candidates came from and the instant they were read against.
// Without a text, every candidate stands alike.
struct DateContext {
  QString text;
  std::optional<Instant> referenceDate;
  // A picture of a window, whose own stamps and buttons hold dates too.
  bool recognisedPicture = false;
};

// The event's main date: the best-weighted reading among the candidates with a
// stated date and the date-and-time pairs. A reading weighs what it states (a
// pair most, then a date with a time, then a date alone) and where it stands:
// on a labelled line more; on a message's header or stamp line, as a window's
// stamp in a picture, before a deadline or in the past less; inside a link or an identifier not at all.
// Equal weights keep the earlier reading. Time-only candidates never give the
// main date.
std::optional<DraftDate> resolveDate(const QList<ChronoParseCandidate>& candidates, const DateCalendar& calendar,
                                     const DateContext& context = {});

// Whether the text says the event's day is still to be chosen ("date TBD",
// "we haven't settled the date yet"): then none of its dates is the event's.
bool leavesDateOpen(const QString& text);

// Every candidate that states something, then every date-and-time pair.
QList<ParseAlternative> alternativeReadings(const QList<ChronoParseCandidate>& candidates,
                                            const DateCalendar& calendar);

}  // namespace quorbel
