#pragma once

#include "core/DateCalendar.h"
#include "core/Instant.h"

#include <QString>
#include <QStringList>

namespace quorbel {

inline constexpr auto quorbelProductIdentifier = u"-//Quorbel//Quorbel 0.1//EN";

// Writes iCalendar text line by line, as every file Quorbel writes has it:
// TEXT values escaped, lines folded after 75 user-perceived characters and
// ended by CRLF.
class ICalendarWriter {
 public:
  // A property whose value is written as given.
  void add(const QString& name, const QString& value);
  // A TEXT property: backslashes, semicolons, commas and line breaks escaped.
  void addText(const QString& name, const QString& text);
  // A DATE-TIME in UTC: "20260310T130000Z".
  void addUtcTime(const QString& name, Instant instant);
  // A DATE: the day of the instant in the calendar's zone.
  void addDay(const QString& name, const DateCalendar& calendar, Instant instant);
  // Lines already in iCalendar form, such as a VTIMEZONE component.
  void addLines(const QString& text);

  QString text() const;

 private:
  QStringList lines_;
};

}  // namespace quorbel
