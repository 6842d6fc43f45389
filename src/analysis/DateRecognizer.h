#pragma once

#include "analysis/DetectorMatch.h"
#include "analysis/LocalCalendar.h"
#include "core/IcuRegex.h"

#include <QList>
#include <QString>

#include <optional>
#include <vector>

namespace quorbel {

// Finds dates with their times as invitations write them: "Tuesday, March 4,
// 2025 at 10:00 AM", "3/4/2025 10:00", "2025-03-04 14:00", "4 March 2025",
// "Mar 4 at 3pm", "tomorrow at 9am", "Friday 2-3pm", "noon on March 5". A range of times gives a
// duration. Dates without a time are read at noon; weekdays, "today" and
// "tomorrow" and numeric dates without a year only count with a time.
class DateRecognizer {
 public:
  // Nothing when a pattern does not compile.
  static std::optional<DateRecognizer> create();

  // Candidate matches in text order of each way of writing a date; they may overlap.
  QList<DetectorMatch> matches(const QString& text, const LocalCalendar& calendar) const;

  enum class FormKind { monthFirst, dayFirst, isoNumeric, slashed, dotted, relativeDay, weekday };
  struct Form {
    FormKind kind;
    IcuRegex pattern;
  };

 private:
  DateRecognizer(std::vector<Form> forms, IcuRegex weekdayPrefix, IcuRegex timePart, IcuRegex leadingTime,
                 IcuRegex clock);

  std::vector<Form> forms_;
  IcuRegex weekdayPrefix_;
  IcuRegex timePart_;
  IcuRegex leadingTime_;
  IcuRegex clock_;
};

}  // namespace quorbel
