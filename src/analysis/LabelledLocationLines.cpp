/*
 * Reads a location from labelled lines, taking the first line that yields one. A line with a
 * colon, or a place label alone on its line, is read as label and value, the value maybe on the
 * next line and extended by up to two following address lines. Any other line may begin with a
 * label word followed directly by its value, which must then look like a place.
 * labelsOnlyAnOnlineMeeting reuses the same label reading to tell whether some labelled value
 * names only an online meeting.
 */
#include "analysis/LabelledLocationLines.h"

#include "analysis/LocationValueLength.h"
#include "core/IcuRegex.h"
#include "core/OnlineMeetingPlace.h"
#include "core/TextRules.h"
#include "core/UnicodeProperties.h"

#include <algorithm>

namespace quorbel {

namespace {

// Compared with the whole lowercased, trimmed text before the colon, so "Time: 3pm" or "Event
// location: Hall" give no label.
const QStringList locationLabels{"location", "where", "venue", "room", "building", "address", "meeting point"};
// Alone on a line, "Room" heads a room's kind in a booking ("King, harbor view"), not a place.
const QStringList placeLabelsAlone{"location", "where", "venue", "address", "meeting point"};

const QStringList addressWords{"street",   "st.",       "st ",     "avenue",  "ave",       "road",
                               "rd.",      "boulevard", "blvd",    "drive",   "dr.",       "parkway",
                               "pkwy",     "suite",     "ste",     "room",    "hall",      "center",
                               "building", "campus",    "theater", "theatre", "auditorium"};

// At most two lines after the value may be joined to it as address.
constexpr qsizetype maximumContinuationLines = 2;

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
  // A value that is only a time, such as "at 3pm", is not a place; should the pattern fail to
  // compile, no value is accepted.
  if (!bareTime || bareTime->contains(value)) return false;
  const bool addressWord = containsAnyOf(lowercased(value), addressWords);
  // Digits, dots, dashes, commas or an address word suffice; only the room and building labels
  // also take a short capitalised word, as in "Room Blue".
  if (containsDecimalDigit(value) || hasPunctuation(value) || addressWord) return true;
  return (label == u"room" || label == u"building") && hasShortCapitalisedWord(value);
}

// A line that goes on with the address of the place above it: "200 Seaport
// Blvd", "Boston, MA 02210", "London SW1A 2AA".
bool continuesAddress(const QString& line) {
  // A street number before a word, ", MA 02210", a British postcode, or a four- or five-digit
  // postcode before a capitalised word.
  static const IcuRegex addressLine = *IcuRegex::compile(QStringLiteral(
      R"(^\d{1,5}[A-Za-z]?\s+\p{L}|,\s*[A-Z]{2}\s+\d{5}\b|\b[A-Z]{1,2}\d[A-Z\d]?\s*\d[A-Z]{2}\b|^\d{4,5}\s+\p{Lu}|,\s*\d{4,5}\s+\p{Lu})"));
  // A line with a colon is a new label rather than a continuation, and one over 60 characters is
  // not a plain address line.
  return !line.contains(u':') && graphemeLength(line) <= 60 && addressLine.contains(line);
}

QString withContinuation(const QString& value, const QStringList& lines, qsizetype next) {
  QString joined = value;
  // Stops at the first line that does not continue the address or would make the value too long,
  // so only unbroken lines right after the value are joined.
  for (qsizetype i = next; i < lines.size() && i < next + maximumContinuationLines; ++i) {
    if (!continuesAddress(lines[i])) break;
    const QString longer = joined + QStringLiteral(", ") + lines[i];
    if (!hasLocationValueLength(longer)) break;
    joined = longer;
  }
  return joined;
}

QString droppingPrefix(const QString& rest, QStringView prefix) {
  // prefix must be given in lower case, since it is compared with the lowercased rest; its length
  // is then cut from the original text.
  if (!lowercased(rest).startsWith(prefix)) return rest;
  return trimmed(rest.mid(prefix.size()));
}

struct LabelledValue {
  QString label;
  QString value;
  qsizetype next = 0;  // the line after the value
};

// "Location: Main Hall", or a label alone on its line, with or without its
// colon, and the value on the next: "Meeting point" over "Long Wharf North".
std::optional<LabelledValue> labelledValue(const QStringList& lines, qsizetype index) {
  const QString& line = lines[index];
  qsizetype colon = line.indexOf(u':');
  // A lone label is treated as if its colon ended the line, so its value is empty and is taken
  // from the next line.
  if (colon < 0 && placeLabelsAlone.contains(lowercased(line))) colon = line.size();
  if (colon < 0) return std::nullopt;
  const QString label = lowercased(trimmed(line.left(colon)));
  if (!locationLabels.contains(label)) return std::nullopt;
  QString value = trimmed(line.mid(colon + 1));
  qsizetype next = index + 1;
  // The next line is taken only when it has no colon, since such a line is the next label; next
  // then moves past it, so continuation starts after the value.
  if (value.isEmpty() && next < lines.size() && !lines[next].contains(u':')) value = lines[next++];
  return LabelledValue{label, value, next};
}

std::optional<LocationExtraction> fromLabelledColonLine(const QStringList& lines, const LabelledValue& labelled) {
  // A value naming only an online meeting is no place here; labelsOnlyAnOnlineMeeting reports that
  // case instead.
  if (!hasLocationValueLength(labelled.value) || namesOnlyAnOnlineMeeting(labelled.value)) return std::nullopt;
  const QString value = withContinuation(labelled.value, lines, labelled.next);
  return LocationExtraction{value, FieldSource::heuristic(labelled.label, value)};
}

std::optional<LocationExtraction> fromLabelWordLine(const QString& line) {
  static const std::optional<IcuRegex> labelAtLineStart =
      IcuRegex::compile(QStringLiteral(R"((?i)^(location|where|venue|room|building)\b)"));
  if (!labelAtLineStart) return std::nullopt;
  const auto match = labelAtLineStart->firstMatch(line);
  if (!match) return std::nullopt;
  // The label is lowercased so that "Room 12B" is judged by the room rule of
  // isPlausibleUnlabelledValue.
  const QString label = lowercased(match->text);
  QString rest = trimmed(line.mid(match->start + match->length));
  // "is " is dropped before "at ", so "Location is at 200 Main St" gives "200 Main St", but "at
  // is" keeps its "is".
  rest = droppingPrefix(rest, u"is ");
  rest = droppingPrefix(rest, u"at ");
  if (!hasLocationValueLength(rest) || !isPlausibleUnlabelledValue(rest, label)) return std::nullopt;
  return LocationExtraction{rest, FieldSource::heuristic(label, rest)};
}

}  // namespace

std::optional<LocationExtraction> labelledLocation(const QStringList& lines) {
  for (qsizetype i = 0; i < lines.size(); ++i) {
    // A line with a colon is read as "label: value" only.
    const bool colonForm = lines[i].contains(u':') || placeLabelsAlone.contains(lowercased(lines[i]));
    std::optional<LocationExtraction> found;
    if (!colonForm) {
      found = fromLabelWordLine(lines[i]);
    } else if (const std::optional<LabelledValue> labelled = labelledValue(lines, i)) {
      found = fromLabelledColonLine(lines, *labelled);
    }
    // The first line yielding a location ends the search; a labelled line whose value fails leaves
    // the later lines to be tried.
    if (found) return found;
  }
  return std::nullopt;
}

bool labelsOnlyAnOnlineMeeting(const QStringList& lines) {
  for (qsizetype i = 0; i < lines.size(); ++i) {
    // Every line is read as a possible label line, whatever labelledLocation would pick, so any
    // online-only value is found.
    const std::optional<LabelledValue> labelled = labelledValue(lines, i);
    if (labelled && namesOnlyAnOnlineMeeting(labelled->value)) return true;
  }
  return false;
}

}  // namespace quorbel
