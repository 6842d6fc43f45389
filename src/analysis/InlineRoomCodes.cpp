/*
 * Finds room codes such as "ENG 101" on the first line whose wording marks them as places, and
 * returns them joined as one location. Each line's codes are gathered with their start and their
 * white space collapsed; contextNamesRooms then judges from the line and the first code whether
 * they are rooms, and joinedDistinctCodes drops repeats whatever their case. A line whose joined
 * codes lack a location's length is passed over for the next.
 */
#include "analysis/InlineRoomCodes.h"

#include "analysis/LocationValueLength.h"
#include "core/IcuRegex.h"
#include "core/TextRules.h"

#include <algorithm>

namespace quorbel {

namespace {

struct RoomCode {
  QString text;  // white-space runs collapsed to one space
  qsizetype start = 0;
};

// Leading and trailing white space vanishes and each inner run becomes one space, because a space
// is added only before a following non-space.
QString collapsedWhiteSpace(const QString& text) {
  QString collapsed;
  bool inSpace = false;
  for (const QChar c : text) {
    if (isWhiteSpaceOrNewline(c.unicode())) {
      inSpace = true;
      continue;
    }
    if (inSpace) collapsed.append(u' ');
    inSpace = false;
    collapsed.append(c);
  }
  return collapsed;
}

// Keeps the last count user-perceived characters, cutting at the boundary count places before the
// last one, or at the first boundary when there are fewer.
QString lastCharacters(const QString& text, qsizetype count) {
  const QList<qsizetype> boundaries = graphemeBoundaries(text);
  return text.mid(boundaries.at(std::max<qsizetype>(0, boundaries.size() - 1 - count)));
}

// The line says the codes are places: it speaks of rooms, lists several, or
// puts a preposition of place right before the first.
bool contextNamesRooms(const QString& line, const QList<RoomCode>& codes) {
  const QString lowered = lowercased(line);
  if (lowered.contains(u"room")) return true;
  // Two or more codes count only with a list sign somewhere in the line: a comma or " and ".
  if (codes.size() >= 2 && (line.contains(u',') || lowered.contains(u" and "))) return true;
  // Only the 24 characters before the first code are searched for a preposition, so one far
  // earlier does not count.
  const QString before = lowercased(lastCharacters(line.left(codes.first().start), 24));
  for (const auto ending : {u" in ", u" at ", u" inside ", u" for "}) {
    if (before.endsWith(QStringView(ending))) return true;
  }
  // A line opening "In ENG 101" has no space before "in", so the trimmed text is compared whole.
  const QString bare = trimmed(before);
  return bare == u"in" || bare == u"at";
}

QString joinedDistinctCodes(const QList<RoomCode>& codes) {
  QStringList distinct;
  QStringList seen;
  for (const RoomCode& code : codes) {
    const QString key = lowercased(code.text);
    if (seen.contains(key)) continue;
    seen.append(key);
    distinct.append(code.text);
  }
  return distinct.join(u", ");
}

}  // namespace

std::optional<LocationExtraction> inlineRoomCodes(const QStringList& lines) {
  // Two to eight capitals, blanks, up to four digits with an optional decimal part and capital:
  // "ENG 101", "LAB 2.14A".
  static const std::optional<IcuRegex> roomCode =
      IcuRegex::compile(QStringLiteral(R"(\b[A-Z]{2,8}\s+\d{1,4}(?:\.\d{1,4})?[A-Z]?\b)"));
  if (!roomCode) return std::nullopt;
  for (const QString& line : lines) {
    QList<RoomCode> codes;
    for (const RegexMatch& match : roomCode->matches(line)) {
      codes.append({collapsedWhiteSpace(match.text), match.start});
    }
    if (codes.isEmpty() || !contextNamesRooms(line, codes)) continue;
    const QString joined = joinedDistinctCodes(codes);
    if (hasLocationValueLength(joined)) {
      return LocationExtraction{joined, FieldSource::heuristic(QStringLiteral("inline room codes"), joined)};
    }
  }
  return std::nullopt;
}

}  // namespace quorbel
