#pragma once

#include "core/ChronoParsing.h"
#include "core/DateCalendar.h"

#include <QList>
#include <QString>

#include <optional>

// Second readings of the date parser's candidates where the text's zone or
// its way of writing dates says more than the parser knew.
namespace quorbel {

// The zone that a text names for its times, as an IANA identifier: "Eastern
// Time (US and Canada)", "(UTC+00:00) Dublin, Edinburgh, Lisbon, London",
// "CET", "JST". The earliest name in the text counts. A name stands for the
// zone with its daylight-saving rules, whichever half of the year it says.
std::optional<QString> namedTimeZone(const QString& text);

// Whether people in the zone write the day before the month ("04/03/2026" is
// 4 March in London, 3 April in New York).
bool writesDayFirst(const QString& timeZoneIdentifier);

// Reads numeric dates day first where the date parser read them month first:
// "04/03/2026" becomes 4 March.
QList<ChronoParseCandidate> readDayFirst(QList<ChronoParseCandidate> candidates, const DateCalendar& calendar);

// Reads again, as wall-clock times of the calendar's zone, the candidates whose
// stated offset is one of that zone's own ("10am EST" in July means 10:00 in
// New York), so that the named zone's daylight saving holds.
QList<ChronoParseCandidate> readInNamedZone(QList<ChronoParseCandidate> candidates, const DateCalendar& calendar);

}  // namespace quorbel
