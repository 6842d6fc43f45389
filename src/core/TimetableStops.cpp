/*
 * Recognises a timetable stop line by a leading clock time before a capitalised name, and steps
 * from one stop line to the next, skipping a single journey-length line between them.
 */
#include "core/TimetableStops.h"

#include "core/IcuRegex.h"
#include "core/TextRules.h"

namespace quorbel {

std::optional<QString> timetableStop(const QString& line) {
  static const IcuRegex stop =
      *IcuRegex::compile(QStringLiteral(R"(^\s*\d{1,2}:\d{2}\s+(?!(?i:[ap]\.?m)\b)(\p{Lu}[^:]*)$)"));
  const std::optional<RegexMatch> match = stop.firstMatch(line);
  if (!match) return std::nullopt;
  return trimmed(match->groups.value(1));
}

std::optional<qsizetype> nextTimetableStop(const QStringList& lines, qsizetype index) {
  static const IcuRegex journeyLength = *IcuRegex::compile(QStringLiteral(R"((?i)^\d{1,2}\s?h(?:\s?\d{1,2}\s?m)?\b)"));
  // Gives nothing for a negative index, a last line or a line that is no stop.
  if (index < 0 || index + 1 >= lines.size() || !timetableStop(lines[index])) return std::nullopt;
  const qsizetype next = journeyLength.contains(lines[index + 1]) ? index + 2 : index + 1;
  if (next >= lines.size() || !timetableStop(lines[next])) return std::nullopt;
  return next;
}

}  // namespace quorbel
