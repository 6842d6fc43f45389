#include "analysis/PlaceAfterAt.h"

#include "analysis/DayOrTimeWords.h"
#include "analysis/LocationValueLength.h"
#include "analysis/VenueWithAddress.h"
#include "core/IcuRegex.h"
#include "core/OnlineMeetingPlace.h"
#include "core/TextRules.h"
#include "core/UnicodeProperties.h"
#include "core/WordTables.h"

#include <algorithm>

namespace quorbel {

namespace {

// Capitalised words, joined by the small words names contain: "Museum of
// Modern Art", "Joe's Pizza & Bar". A visit or trip names its place with the
// article: "will visit the Museum of Science", "a field trip to the Aquarium".
const IcuRegex& placeAfterAtPattern() {
  static const IcuRegex pattern = *IcuRegex::compile(QStringLiteral(
      R"((?:(?:\b[Aa]t|@)\s+(?:the\s+)?|\b(?i:visit|visiting|trip\s+to|tour\s+of)\s+the\s+)(\p{Lu}[\p{L}\p{N}'’\&.-]*(?:\s+(?:of|the|de|du|la|&|and|on|\p{Lu}[\p{L}\p{N}'’\&.-]*|\d+[\p{L}]*))*))"));
  return pattern;
}

// "Meet at the Hatch Shell", "meet us at": a line that says where to meet speaks of a place.
const IcuRegex& meetingWords() {
  static const IcuRegex pattern = *IcuRegex::compile(QStringLiteral(R"((?i)\bmeet(?:\s+us|\s+me)?\s+(?:at|@))"));
  return pattern;
}

// A full stop after a word longer than an abbreviation ends the place: "the
// Hatch Shell. Bring a mat" (but "St. Mark's Church" stays whole).
QString beforeSentenceEnd(const QString& place) {
  static const IcuRegex sentenceEnd = *IcuRegex::compile(QStringLiteral(R"(\p{L}{4}\.\s)"));
  const std::optional<RegexMatch> end = sentenceEnd.firstMatch(place);
  return end ? place.left(end->start + 4) : place;
}

// Names of days and months that a capitalised run may take in: "Cafe Vita Friday".
const IcuRegex& trailingDayOrMonth() {
  static const IcuRegex pattern = *IcuRegex::compile(QStringLiteral(
      R"((?i)(\s+(on|the|and|&|of|de|du|la|\d+[a-z]*|(mon|tues|wednes|thurs|fri|satur|sun)day|today|tonight|tomorrow|noon|(jan|febr)uary|march|april|may|june|july|august|(septem|octo|novem|decem)ber))+$)"));
  return pattern;
}

// "in the Maple Room", "at the parish hall", "Room 114": a phrase that ends in
// a kind of place, shortest first.
const IcuRegex& placeKindPhrase() {
  static const IcuRegex pattern = *IcuRegex::compile(QStringLiteral(
      R"((?i)\b(?:in|at)\s+(?:the\s+)?((?:[\p{L}\p{N}'’\-]+\s+){0,3}?(?:room|hall|auditorium|gym|gymnasium|library|lab|lobby|cafeteria|studio|lounge|ballroom|atrium|courtyard|chapel|church|park|field|parking lot|theater|theatre|centre|center|rink)(?:\s+\d{1,4}[a-z]?)?)\b)"));
  return pattern;
}

// "same room (Orion, 3rd floor)", "Back office, 2nd floor.", "Everest (4th
// floor)", "Raum Spree (3. OG)": a short name with the floor it is on, after
// "in" or "at", opening a sentence or in brackets.
const IcuRegex& nameWithFloor() {
  static const QString floor = QStringLiteral(
      R"((?:\d{1,2}(?:st|nd|rd|th|e|er|ème|\.)?[\s\-]*(?i:floor|og|étage|etage|stock)|(?i:floor|etage)\s+\d{1,2}))");
  static const IcuRegex pattern = *IcuRegex::compile(
      QStringLiteral(R"((?:^|\(|[.!?]\s+|\b(?:in|at)\s+(?:the\s+)?))"
                     R"((\p{Lu}[\p{L}'’\-]*(?:\s+[\p{L}'’\-]+){0,2}(?:,\s*%1|\s*\(\s*%1\s*\)))(?![\p{L}\d]))")
          .arg(floor));
  return pattern;
}

// "the Maple room", "Juniper room", "the Harbor Room at Legal Sea Foods": a
// room named by capitalised words needs no "in" or "at". Only kinds that are
// rooms of a building: "Help Center" or "Town Hall" name other things too.
const IcuRegex& namedRoom() {
  static const IcuRegex pattern = *IcuRegex::compile(QStringLiteral(
      R"(\b((?!(?:The|A|An|Our|Your|My|This|That|Same|Each|Every|Any|I)\b)(?:\p{Lu}[\p{L}'’\-]*\s+){1,3}(?i:room|lounge|auditorium|ballroom|studio|lab|gym|gymnasium|cafeteria|atrium))\b)"));
  return pattern;
}

// "Studio B", "Room 4B", "Court 3": a kind of room with its letter or number.
const IcuRegex& designatedRoom() {
  static const IcuRegex pattern = *IcuRegex::compile(
      QStringLiteral(R"(\b((?i:room|studio|lab|court|hall|gym|stage)\s+(?:\d{1,4}[A-Za-z]?|[A-Z])(?![\p{L}\d])))"));
  return pattern;
}

// "in Pierce 301": a building's name with its room number; a month or a year is no room.
const IcuRegex& buildingAndRoomNumber() {
  static const IcuRegex pattern = *IcuRegex::compile(QStringLiteral(
      R"(\b(?:in|at)\s+((?!(?i:(?:jan|febr)uary|march|april|may|june|july|august|(?:septem|octo|novem|decem)ber|(?:mon|tues|wednes|thurs|fri|satur|sun)day)\b)\p{Lu}\p{Ll}+\s+(?!(?:19|20)\d\d\b)\d{3,4}[A-Z]?)(?![\p{L}\d]|[:.]\d))"));
  return pattern;
}

// "the rink", "the gymnasium": a room of a building is plain enough alone; "the park" is not.
const QStringList roomsAlone{"rink", "gym", "gymnasium", "auditorium", "cafeteria", "ballroom", "atrium", "lobby"};

// A line of short capitalised parts holding a room is the place whole:
// "Track B, Room 3, Manchester Central".
bool isListOfPlaceParts(const QString& line) {
  static const IcuRegex parts =
      *IcuRegex::compile(QStringLiteral(R"(^\p{Lu}[^,·:;!?().]{0,40}(?:\s*[,·]\s*\p{Lu}[^,·:;!?().]{0,40}){1,3}$)"));
  return parts.contains(line) && !dayOrTimeWords().contains(line);
}

// "Thursday, March 12 · 6:00–7:30 PM · Cafeteria and gym": a part of a date's
// line made of rooms of a building.
std::optional<QString> roomsBesideDate(const QString& line) {
  if (!dayOrTimeWords().contains(line)) return std::nullopt;
  const QStringList segments = line.split(u'\u00b7');
  for (qsizetype s = 1; s < segments.size(); ++s) {
    const QString segment = trimmed(segments[s]);
    const QStringList words = wordsOf(lowercased(segment));
    if (words.isEmpty() || words.size() > 4 || !isUppercaseCharacter(leadingGraphemes(segment, 1)) ||
        containsDecimalDigit(segment))
      continue;
    if (std::ranges::any_of(words, [](const QString& word) { return roomsAlone.contains(word); })) return segment;
  }
  return std::nullopt;
}

std::optional<QString> roomInLine(const QString& line) {
  if (const std::optional<RegexMatch> room = designatedRoom().firstMatch(line)) {
    return isListOfPlaceParts(line) ? line : room->groups.value(1);
  }
  // "Zoom Room", "Teams Room": a meeting service's room is no place.
  if (const std::optional<RegexMatch> room = namedRoom().firstMatch(line);
      room && !std::ranges::any_of(wordsOf(lowercased(room->groups.value(1))),
                                   [](const QString& word) { return onlineMeetingNames().contains(word); })) {
    return room->groups.value(1);
  }
  if (const std::optional<RegexMatch> room = buildingAndRoomNumber().firstMatch(line)) return room->groups.value(1);
  return roomsBesideDate(line);
}

std::optional<LocationExtraction> placeOfKind(const QStringList& lines) {
  for (const QString& line : lines) {
    if (const std::optional<RegexMatch> floor = nameWithFloor().firstMatch(line)) {
      const QString place = floor->groups.value(1);
      return LocationExtraction{place, FieldSource::heuristic(QStringLiteral("place with floor"), place)};
    }
  }
  for (const QString& line : lines) {
    if (const std::optional<RegexMatch> match = placeKindPhrase().firstMatch(line)) {
      const QString place = trimmed(match->groups.value(1));
      const bool alone = !place.contains(u' ') && roomsAlone.contains(lowercased(place));
      if (hasLocationValueLength(place) && (place.contains(u' ') || alone)) {
        return LocationExtraction{place, FieldSource::heuristic(QStringLiteral("place phrase"), place)};
      }
    }
    if (const std::optional<QString> room = roomInLine(line); room && !namesOnlyAnOnlineMeeting(*room)) {
      if (hasLocationValueLength(*room)) {
        return LocationExtraction{*room, FieldSource::heuristic(QStringLiteral("room"), *room)};
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<LocationExtraction> placeAfterAt(const QStringList& lines) {
  for (const QString& line : lines) {
    if (!dayOrTimeWords().contains(line) && !meetingWords().contains(line)) continue;
    for (const RegexMatch& match : placeAfterAtPattern().matches(line)) {
      QString place = beforeSentenceEnd(match.groups.value(1));
      place = trimmedOf(trailingDayOrMonth().replaceAll(place, QString()), u" .,-");
      if (!hasLocationValueLength(place) || dayOrTimeWords().contains(place) || namesOnlyAnOnlineMeeting(place)) {
        continue;
      }
      return LocationExtraction{place, FieldSource::heuristic(QStringLiteral("at place"), place)};
    }
  }
  return placeOfKind(lines);
}

namespace {

constexpr qsizetype maximumDateLineWords = 8;

bool opensWithBoilerplate(const QString& text) {
  const QString lower = lowercased(text);
  return std::ranges::any_of(boilerplateLineStarts(), [&](const QString& start) { return lower.startsWith(start); });
}

// "Hynes Convention Center, Boston", "Boardroom, 12th floor", "Hyde Square,
// Centre Street, Jamaica Plain": a name and where it is. A greeting ("Hi
// Jordan, your appointment") is no name.
bool isNamedPlaceWithWhere(const QString& text) {
  static const IcuRegex place =
      *IcuRegex::compile(QStringLiteral(R"(^\p{Lu}[^,:;!?]{1,50}(?:,\s*[^,:;!?]{2,40}){1,3}$)"));
  return place.contains(text) && isVenueName(text.section(u',', 0, 0)) && !text.endsWith(u'.') &&
         !dayOrTimeWords().contains(text) && !namesOnlyAnOnlineMeeting(text) && !opensWithBoilerplate(text);
}

// The words of a line that are not figures: "Sunday, March 29 · 1:00 PM – 4:00 PM" has four.
qsizetype nonNumberWordCount(const QString& line) {
  return std::ranges::count_if(letterAndNumberRuns(line), [](const QStringList& run) {
    return std::ranges::any_of(run, [](const QString& character) { return !isNumber(character.toUcs4().value(0)); });
  });
}

}  // namespace

std::optional<LocationExtraction> placeBesideDate(const QStringList& lines) {
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (!dayOrTimeWords().contains(lines[i])) continue;
    const QStringList segments = lines[i].split(u'\u00b7');
    for (qsizetype s = 1; s < segments.size(); ++s) {
      const QString segment = trimmed(segments[s]);
      if (isNamedPlaceWithWhere(segment)) {
        return LocationExtraction{segment, FieldSource::heuristic(QStringLiteral("place beside date"), segment)};
      }
    }
    if (i + 1 < lines.size() && nonNumberWordCount(lines[i]) <= maximumDateLineWords &&
        isNamedPlaceWithWhere(lines[i + 1])) {
      return LocationExtraction{lines[i + 1], FieldSource::heuristic(QStringLiteral("place below date"), lines[i + 1])};
    }
  }
  return std::nullopt;
}

}  // namespace quorbel
