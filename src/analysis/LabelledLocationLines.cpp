#include "analysis/LabelledLocationLines.h"

#include "analysis/LocationValueLength.h"
#include "core/IcuRegex.h"
#include "core/TextRules.h"
#include "core/UnicodeProperties.h"

#include <algorithm>

namespace quorbel {

namespace {

const QStringList locationLabels{"location", "where", "venue", "room", "building"};

const QStringList addressWords{"street",   "st.",       "st ",     "avenue",  "ave",       "road",
                               "rd.",      "boulevard", "blvd",    "drive",   "dr.",       "parkway",
                               "pkwy",     "suite",     "ste",     "room",    "hall",      "center",
                               "building", "campus",    "theater", "theatre", "auditorium"};

bool hasPunctuation(const QString& value) {
  return value.contains(u'.') || value.contains(u'-') || value.contains(u',');
}

// A word of at most 8 characters with an upper-case one, such as "HQ" or the
// "Blue" of "Room Blue".
bool hasShortCapitalisedWord(const QString& value) {
  for (const QStringList& word : letterAndNumberRuns(value)) {
    if (word.size() <= 8 && std::ranges::any_of(word, isUppercaseCharacter)) return true;
  }
  return false;
}

bool isPlausibleUnlabelledValue(const QString& value, const QString& label) {
  static const std::optional<IcuRegex> bareTime =
      IcuRegex::compile(QStringLiteral(R"((?i)^(at\s+)?\d{1,2}(:\d{2})?\s*(am|pm|a\.m\.|p\.m\.)$)"));
  if (!bareTime || bareTime->contains(value)) return false;
  const bool addressWord = containsAnyOf(lowercased(value), addressWords);
  if (containsDecimalDigit(value) || hasPunctuation(value) || addressWord) return true;
  return (label == u"room" || label == u"building") && hasShortCapitalisedWord(value);
}

QString droppingPrefix(const QString& rest, QStringView prefix) {
  if (!lowercased(rest).startsWith(prefix)) return rest;
  return trimmed(rest.mid(prefix.size()));
}

std::optional<LocationExtraction> fromLabelledColonLine(const QString& line, qsizetype colon) {
  const QString label = lowercased(trimmed(line.left(colon)));
  if (!locationLabels.contains(label)) return std::nullopt;
  const QString value = trimmed(line.mid(colon + 1));
  if (!hasLocationValueLength(value)) return std::nullopt;
  return LocationExtraction{value, FieldSource::heuristic(label, value)};
}

std::optional<LocationExtraction> fromLabelWordLine(const QString& line) {
  static const std::optional<IcuRegex> labelAtLineStart =
      IcuRegex::compile(QStringLiteral(R"((?i)^(location|where|venue|room|building)\b)"));
  if (!labelAtLineStart) return std::nullopt;
  const auto match = labelAtLineStart->firstMatch(line);
  if (!match) return std::nullopt;
  const QString label = lowercased(match->text);
  QString rest = trimmed(line.mid(match->start + match->length));
  rest = droppingPrefix(rest, u"is ");
  rest = droppingPrefix(rest, u"at ");
  if (!hasLocationValueLength(rest) || !isPlausibleUnlabelledValue(rest, label)) return std::nullopt;
  return LocationExtraction{rest, FieldSource::heuristic(label, rest)};
}

}  // namespace

std::optional<LocationExtraction> labelledLocation(const QStringList& lines) {
  for (const QString& line : lines) {
    // A line with a colon is read as "label: value" only.
    const qsizetype colon = line.indexOf(u':');
    auto found = colon >= 0 ? fromLabelledColonLine(line, colon) : fromLabelWordLine(line);
    if (found) return found;
  }
  return std::nullopt;
}

}  // namespace quorbel
