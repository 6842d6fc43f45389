#include "analysis/VenueWithAddress.h"

#include "analysis/AddressRecognizer.h"
#include "analysis/LocationValueLength.h"
#include "core/IcuRegex.h"
#include "core/TextRules.h"
#include "core/UnicodeProperties.h"

namespace quorbel {

namespace {

constexpr qsizetype maximumVenueWords = 6;

// Besides the English form, the European ones: the street's kind before its
// name ("12 rue des Lilas", "71, rue Saint-Vallier", "120 chemin Maple") and the
// number after a name that ends in the kind ("Hauptstraße 5", "Oderberger Str. 12").
const IcuRegex& streetInLine() {
  static const IcuRegex pattern = *IcuRegex::compile(
      streetPattern() +
      QStringLiteral(
          R"(|\b\d{1,4}[a-z]?,?[ \t]+(?i:rue|avenue|boulevard|bd|chemin|all[ée]e|impasse|quai|route|place|cours|viale|)"
          R"(piazza|corso|calle|avenida|rua)[ \t]+(?:(?:de|du|des|la|le|del|della|dei|di|do|da)[ \t]+|[ld]['’])*\p{Lu}[\p{L}'’.\-]*)"
          R"(|\b(?i:calle|via|viale|piazza|corso|avenida|rua)[ \t]+(?:(?:de|del|della|di|da|do|la)[ \t]+)*\p{Lu}[\p{L}'’.\-]*)"
          R"((?:[ \t]+\p{Lu}[\p{L}'’.\-]*)?,?[ \t]+\d{1,4}[a-zA-Z]?(?![\p{L}\d]))"
          R"(|(?<![\p{L}\d])(?:\p{Lu}[\p{L}\-]*[ \t]+)?(?:\p{Lu}[\p{L}\-]*)?(?i:stra(?:ß|ss)e|str\.|gasse|weg|platz|allee|damm|ufer|)"
          R"(straat|laan|gracht|plein)[ \t]+\d{1,4}[a-zA-Z]?(?![\p{L}\d]))"));
  return pattern;
}

}  // namespace

bool isVenueName(const QString& text) {
  static const IcuRegex name = *IcuRegex::compile(
      QStringLiteral(R"(^\p{Lu}[\p{L}'’.&\-]*(?:(?:\s+(?:of|the|at|on|and|&|de|du|la))*\s+\p{Lu}[\p{L}'’.&\-]*)*$)"));
  return !containsDecimalDigit(text) && letterAndNumberRuns(text).size() <= maximumVenueWords && name.contains(text);
}

namespace {

// The separators between a venue's name and its street: "The Langham, 250...", "Hub · 50 Milk St".
constexpr QStringView separators = u" \t,\u00b7|\u2013\u2014-";

// From the street to the end of its sentence, or to a bracket it did not
// open: "(22 Maple Ave)".
QString sentenceFrom(const QString& line, qsizetype start) {
  // The full stop of "Oderberger Str. 12" ends no sentence.
  static const IcuRegex sentenceEnd = *IcuRegex::compile(QStringLiteral(R"((?:(?<!\b(?:Str|Nr))\.|[!?;])(?:\s|$))"));
  QString rest = line.mid(start);
  if (const std::optional<RegexMatch> end = sentenceEnd.firstMatch(rest)) rest.truncate(end->start);
  const qsizetype closing = rest.indexOf(u')');
  if (closing >= 0 && !rest.left(closing).contains(u'(')) rest.truncate(closing);
  return trimmed(rest);
}

// What may stand before a street that is the event's place: nothing, "at",
// "@", the end of a sentence, an opening bracket, or "address (is)".
bool mayLeadToTheEventsStreet(const QString& before) {
  static const IcuRegex lead =
      *IcuRegex::compile(QStringLiteral(R"((?i)(?:^|\bat|@|[.!?(]|\baddress(?:\s+is|\s+still(?:\s+is)?)?)$)"));
  return lead.contains(before);
}

// "alla Trattoria da Gino, via Solferino 14", "en el restaurante La Bodeguita,
// calle de Lavapiés 12": a capitalised name and a comma just before the
// street. Where the name starts; -1 for none.
qsizetype venueBeforeComma(const QString& before) {
  static const IcuRegex name = *IcuRegex::compile(QStringLiteral(
      R"((?<![\p{L}\d'’])\p{Lu}[\p{L}'’&\-]*(?:[ \t]+(?:(?:da|de|del|di|la|of|the|&)[ \t]+)?\p{Lu}[\p{L}'’&\-]*){0,4}[ \t]*,[ \t]*$)"));
  const std::optional<RegexMatch> found = name.firstMatch(before);
  return found ? found->start : -1;
}

// "Pick up at CVS, 55 Central Sq", "au Domaine du Lac, 120 chemin Maple": a
// venue after "at" ends the words before the street. Where it starts; -1 for none.
qsizetype venueAfterAt(const QString& before) {
  static const IcuRegex at = *IcuRegex::compile(QStringLiteral(R"((?:^|\s)(?:at|au|à|@)\s+(?:the\s+)?(?=\p{Lu}))"));
  const QList<RegexMatch> found = at.matches(before);
  if (found.isEmpty()) return -1;
  const qsizetype start = found.last().start + found.last().length;
  return isVenueName(trimmedOf(before.mid(start), separators)) ? start : -1;
}

// "at the pool (FitRec, 915 Commonwealth Ave)", "at our office (Floor 5, 3
// Hardman Street)": a bracket that opens with a few words and holds the street
// names the place. Where the bracket's words start; -1 for none.
qsizetype bracketOpeningBefore(const QString& before) {
  constexpr qsizetype maximumWordsBeforeStreet = 4;
  const qsizetype open = before.lastIndexOf(u'(');
  if (open < 0 || before.indexOf(u')', open) >= 0) return -1;
  const QString words = trimmedOf(before.mid(open + 1), separators);
  return !words.isEmpty() && letterAndNumberRuns(words).size() <= maximumWordsBeforeStreet ? open + 1 : -1;
}

}  // namespace

std::optional<LocationExtraction> venueWithAddress(const QStringList& lines) {
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const std::optional<RegexMatch> street = streetInLine().firstMatch(lines[i]);
    if (!street) continue;
    const QString before = trimmedOf(lines[i].left(street->start), separators);
    const QString streetOn = sentenceFrom(lines[i], street->start);
    QString value;
    const qsizetype bracket = bracketOpeningBefore(lines[i].left(street->start));
    if (!before.isEmpty() && isVenueName(before)) {
      value = lines[i].left(street->start) + streetOn;
    } else if (bracket >= 0 && isVenueName(trimmedOf(lines[i].mid(bracket, street->start - bracket), separators))) {
      value = lines[i].mid(bracket, street->start - bracket) + streetOn;
    } else if (before.isEmpty() && i > 0 && isVenueName(lines[i - 1])) {
      value = lines[i - 1] + QStringLiteral(", ") + streetOn;
    }
    if (hasLocationValueLength(value)) {
      return LocationExtraction{value, FieldSource::heuristic(QStringLiteral("venue and street"), value)};
    }
  }
  return std::nullopt;
}

std::optional<LocationExtraction> streetAddress(const QStringList& lines) {
  for (const QString& line : lines) {
    const std::optional<RegexMatch> street = streetInLine().firstMatch(line);
    if (!street) continue;
    const QString before = trimmedOf(line.left(street->start), separators);
    qsizetype venue = venueAfterAt(line.left(street->start));
    if (venue < 0) venue = bracketOpeningBefore(line.left(street->start));
    if (venue < 0) venue = venueBeforeComma(line.left(street->start));
    // "...with Dr. Okafor on 03/18 at 75 Francis St, Boston. Reply Y to confirm."
    if (venue < 0 && !mayLeadToTheEventsStreet(before)) continue;
    const QString value =
        (venue < 0 ? QString() : line.mid(venue, street->start - venue)) + sentenceFrom(line, street->start);
    if (hasLocationValueLength(value)) {
      return LocationExtraction{value, FieldSource::heuristic(QStringLiteral("street"), value)};
    }
  }
  return std::nullopt;
}

}  // namespace quorbel
