/*
 * Builds, on first call, one shared case-insensitive pattern for weekday names,
 * today/tonight/tomorrow, parts of the day, a month name before a digit, and clock times.
 */
#include "analysis/DayOrTimeWords.h"

namespace quorbel {

const IcuRegex& dayOrTimeWords() {
  static const IcuRegex pattern = *IcuRegex::compile(QStringLiteral(
      R"((?i)\b(today|tonight|tomorrow|noon|midnight|morning|afternoon|evening|(mon|tues|wednes|thurs|fri|satur|sun)day|mon|tue|tues|wed|thu|thurs|fri|sat|sun)\b|\b(jan|feb|mar|apr|may|jun|jul|aug|sep|oct|nov|dec)[a-z]*\.?\s+\d|\b\d{1,2}(:\d{2})?\s*(am|pm|a\.m\.|p\.m\.)|\b\d{1,2}:\d{2}\b)"));
  return pattern;
}

}  // namespace quorbel
