#include "analysis/LabelledLocationLines.h"

#include "analysis/LocationValueLength.h"
#include "core/IcuRegex.h"
#include "core/TextRules.h"

#include <unicode/uchar.h>

#include <array>

namespace quorbel {

namespace {

constexpr std::array<const char16_t*, 5> locationLabels = {u"location", u"where", u"venue", u"room", u"building"};

constexpr std::array<const char16_t*, 23> addressWords = {
    u"street", u"st.", u"st ",    u"avenue",   u"ave",    u"road",    u"rd.",     u"boulevard",
    u"blvd",   u"drive", u"dr.",  u"parkway",  u"pkwy",   u"suite",   u"ste",     u"room",
    u"hall",   u"center", u"building", u"campus", u"theater", u"theatre", u"auditorium"};

template <std::size_t N>
bool containsAny(const QString& lowered, const std::array<const char16_t*, N>& words) {
  for (const char16_t* word : words) {
    if (lowered.contains(QStringView(word))) return true;
  }
  return false;
}

bool isLocationLabel(const QString& lowered) {
  for (const char16_t* label : locationLabels) {
    if (lowered == QStringView(label)) return true;
  }
  return false;
}

bool hasDigit(const QString& value) {
  for (const char32_t c : value.toUcs4()) {
    if (u_isdigit(static_cast<UChar32>(c))) return true;
  }
  return false;
}

bool hasPunctuation(const QString& value) {
  return value.contains(u'.') || value.contains(u'-') || value.contains(u',');
}

// A run of letters and numbers of at most 8 characters with an upper-case one,
// such as the "B" of "Room B" or "HQ".
bool hasShortCapitalisedWord(const QString& value) {
  QString run;
  bool runHasUpper = false;
  const auto runQualifies = [&] { return runHasUpper && graphemeLength(run) <= 8; };
  for (const char32_t c : value.toUcs4()) {
    if (u_isalnum(static_cast<UChar32>(c))) {
      run.append(QString::fromUcs4(&c, 1));
      runHasUpper = runHasUpper || u_isUUppercase(static_cast<UChar32>(c));
      continue;
    }
    if (runQualifies()) return true;
    run.clear();
    runHasUpper = false;
  }
  return runQualifies();
}

bool isPlausibleUnlabelledValue(const QString& value, const QString& label) {
  static const std::optional<IcuRegex> bareTime =
      IcuRegex::compile(QStringLiteral(R"((?i)^(at\s+)?\d{1,2}(:\d{2})?\s*(am|pm|a\.m\.|p\.m\.)$)"));
  if (!bareTime || bareTime->contains(value)) return false;
  const bool addressWord = containsAny(lowercased(value), addressWords);
  if (hasDigit(value) || hasPunctuation(value) || addressWord) return true;
  return (label == u"room" || label == u"building") && hasShortCapitalisedWord(value);
}

QString droppingPrefix(const QString& rest, QStringView prefix) {
  if (!lowercased(rest).startsWith(prefix)) return rest;
  return trimmed(rest.mid(prefix.size()));
}

std::optional<LocationExtraction> fromLabelledColonLine(const QString& line, qsizetype colon) {
  const QString label = lowercased(trimmed(line.left(colon)));
  if (!isLocationLabel(label)) return std::nullopt;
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
