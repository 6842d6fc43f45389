#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace quorbel {

// The place of a timetable's stop: a time at the start of its line before a
// capitalised name ("08:01  London St Pancras Int'l" gives "London St Pancras
// Int'l"). A meridiem after the time makes it a message's stamp ("7:10 PM"
// over "7:14 PM"), not a stop.
std::optional<QString> timetableStop(const QString& line);

// The line of the stop after the one on `lines[index]`: the next line, or the
// one after the journey's length between them ("1h 53m · Direct · LNER").
std::optional<qsizetype> nextTimetableStop(const QStringList& lines, qsizetype index);

}  // namespace quorbel
