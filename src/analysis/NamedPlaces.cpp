#include "analysis/NamedPlaces.h"

#include "core/IcuRegex.h"
#include "core/OnlineMeetingPlace.h"
#include "core/TextRules.h"

namespace quorbel {

namespace {

const QStringList timeZonePhrases{"my time", "your time", "their time", "time zone", "timezone"};

// A name on a line about times is usually a zone or a day ("9am Pacific",
// "your time zone"), not where the event is. Elsewhere a place is where the
// event is only when the line says so ("in Paris", "at Lisbon") or holds the
// name alone: a city in a dial-in list, a signature or a sender's name is not.
bool passesNamedPlaceFilter(const QString& name, const QStringList& lines, const IcuRegex& timeWords) {
  const QString loweredName = lowercased(name);
  for (const QString& line : lines) {
    const QString lowered = lowercased(line);
    const qsizetype at = lowered.indexOf(loweredName);
    if (at < 0) continue;
    if (containsAnyOf(lowered, timeZonePhrases)) return false;
    if (timeWords.contains(line)) return false;
    const QString before = trimmed(lowered.left(at));
    return before.isEmpty() || before.endsWith(u" in") || before.endsWith(u" at") || before == u"in" ||
           before == u"at" || before.endsWith(u'@');
  }
  return true;
}

}  // namespace

std::optional<LocationExtraction> namedPlace(const QString& text, const QStringList& lines, NameTagging& tagger) {
  static const std::optional<IcuRegex> timeWords = IcuRegex::compile(QStringLiteral(
      R"((?i)\b(today|tomorrow|monday|tuesday|wednesday|thursday|friday|saturday|sunday|am|pm|a\.m\.|p\.m\.)\b|\b\d{1,2}(:\d{2})?\s*(am|pm)\b)"));
  if (!timeWords) return std::nullopt;
  QStringList names;
  for (const NameToken& token : tagger.tagNames(text)) {
    // Organisations are mostly senders, products and employers, seldom where the event is.
    if (token.kind != NameKind::placeName) continue;
    const QString name = trimmed(token.text);
    if (graphemeLength(name) > 2 && !names.contains(name)) names.append(name);
  }
  for (const QString& name : names) {
    if (passesNamedPlaceFilter(name, lines, *timeWords) && !namesOnlyAnOnlineMeeting(name))
      return LocationExtraction{name, FieldSource::naturalLanguage(name)};
  }
  return std::nullopt;
}

}  // namespace quorbel
