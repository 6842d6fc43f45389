#include "analysis/AddressRecognizer.h"

#include "analysis/MatchStartTests.h"

#include <QStringList>

#include <algorithm>
#include <initializer_list>

namespace quorbel {

namespace {

using namespace Qt::Literals::StringLiterals;

// Building blocks, in ICU syntax. Capitalised words are names of streets and
// places. Words are taken whole (atomic groups) and hold their own hyphens, so
// that no text splits into words in more than one way: backtracking over such
// splits takes exponential time on hostile text.
const QString word = QStringLiteral("(?>\\p{Lu}[\\p{L}'\\u2019.\\-]*)(?![\\p{L}\\d])");
const QString place = word + QStringLiteral("(?:[ \\t]+") + word + QStringLiteral("){0,3}");
// Between the street and the place: a comma, a line break, or both.
const QString lineBreak = QStringLiteral("(?:[ \\t]*,[ \\t]*(?:\\r?\\n[ \\t]*)?|[ \\t]*\\r?\\n[ \\t]*)");
// Grouped by their first letter, in their order within each group: ICU
// saves its state for every alternative it tries, so a flat list cost a save
// per type wherever a street type may follow.
const QString streetTypes = QStringLiteral(
    "(?:S(?:treet|t|quare|q)|A(?:venue|ve)|R(?:oad|d|ow)|B(?:oulevard|lvd|roadway)|L(?:ane|n)|D(?:rive|r)|"
    "P(?:arkway|kwy|lace|l|laza)|W(?:ay|alk)|C(?:ourt|t|ircle|lose|rescent)|Terrace|H(?:ighway|wy)|Mews|Gardens)"
    "\\b\\.?");
const QString unit = QStringLiteral("(?:,?[ \\t]+(?:Suite|Ste\\.?|Unit|Apt\\.?|Floor|Fl\\.?|Room|#)[ \\t]*[\\w\\-]+)?");
// A state or region with its postal code (ZIP, Canadian, Australian), or a British postcode.
const QString regionAndCode = QStringLiteral(
    "(?:[ \\t]*,[ \\t]*|[ \\t]+)"
    "(?:[A-Z]{2,3}(?:[ \\t]+(?:\\d{5}(?:-\\d{4})?|\\d{4}|[A-Z]\\d[A-Z][ \\t]?\\d[A-Z]\\d))?"
    "|\\p{Lu}\\p{Ll}+(?:[ \\t]+\\p{Lu}\\p{Ll}+)?[ \\t]+\\d{5}(?:-\\d{4})?"
    "|[A-Z]{1,2}\\d[A-Z\\d]?[ \\t]*\\d[A-Z]{2})(?![\\p{L}\\d])");
// A five-digit postal code before the place, as in much of Europe.
const QString codeAndPlace = QStringLiteral("(?:[A-Z]{1,2}-)?\\d{5}[ \\t]+") + place;
const QString houseNumber = QStringLiteral("\\d{1,5}[a-zA-Z]?(?:[\\-/]\\d{1,5}[a-zA-Z]?)?");
const QString nameParticles = QStringLiteral("(?:de|den|der|des|dem|del|di|du|la|le|am|an|im|auf|von|zum|zur)");

// Words that lead a street's name after its number, as in "12 rue de la Paix", in the order the pattern tries them.
const std::initializer_list<QLatin1StringView> leadingStreetWords{
    "rue"_L1, "avenue"_L1, "boulevard"_L1, "bd"_L1,    "place"_L1, "chemin"_L1,  "all\351e"_L1, "impasse"_L1, "quai"_L1,
    "via"_L1, "viale"_L1,  "piazza"_L1,    "corso"_L1, "calle"_L1, "avenida"_L1, "plaza"_L1,    "rua"_L1};

QString alternativesOf(std::initializer_list<QLatin1StringView> words) {
  QStringList alternatives;
  for (const QLatin1StringView word : words) alternatives.append(word);
  return alternatives.join(u'|');
}

constexpr QStringView digits = u"0123456789";
constexpr QStringView capitals = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// A street name before its house number: letters, apostrophes, dots, hyphens
// and blanks up to the first digit, on one line and before any comma.
bool mayBeginStreetName(QStringView from) {
  constexpr qsizetype farthest = 256;  // beyond this, ICU decides
  constexpr QStringView inName = u" \t'.-";
  for (qsizetype index = 0; index < std::min(from.size(), farthest); ++index) {
    const char16_t unit = from[index].unicode();
    if (unit >= 128 || (unit >= u'0' && unit <= u'9')) return true;
    const bool letter = (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
    if (!letter && !inName.contains(QChar(unit))) return false;
  }
  return from.size() > farthest;
}

// A number of up to four digits, maybe a letter and a comma, blanks, and one
// of the leading street words.
bool mayBeginNumberAndStreetWord(QStringView from) {
  const auto unit = [from](qsizetype index) { return index < from.size() ? from[index].unicode() : char16_t(0); };
  qsizetype at = 0;
  while (unit(at) >= u'0' && unit(at) <= u'9') ++at;
  if (unit(at) >= 128) return true;
  if (at == 0 || at > 4) return false;
  if ((unit(at) >= u'a' && unit(at) <= u'z') || (unit(at) >= u'A' && unit(at) <= u'Z')) ++at;
  if (unit(at) >= 128) return true;
  if (unit(at) == u',') ++at;
  const qsizetype blanks = at;
  while (unit(at) == u' ' || unit(at) == u'\t') ++at;
  return at > blanks && beginsWithAnyOf(from.sliced(at), leadingStreetWords);
}

struct AddressPattern {
  QString source;
  QStringView initials;  // the ASCII characters its matches can begin with
  IcuRegex::StartTest mayBeginAt;
};

const QList<AddressPattern> patterns{
    // Number, street name and street type; then the place, region and code.
    {streetPattern() + QStringLiteral("(?:[ \\t]+(?:N|S|E|W|NE|NW|SE|SW)\\b)?") + unit + lineBreak + place +
         regionAndCode,
     digits, [](QStringView from) { return digitsFollowedBy(from, 1, 6, u" \tABCDEFGHIJKLMNOPQRSTUVWXYZ"); }},
    // Street name and number; then postal code and place. The name starts a
    // word, so a long hyphenated run is scanned once, not from each of its parts.
    {QStringLiteral("(?<![\\p{L}\\d'\\u2019.\\-])") + word + QStringLiteral("(?:[ \\t]+(?:") + word +
         QStringLiteral("|") + nameParticles + QStringLiteral(")){0,4}[ \\t]+") + houseNumber + lineBreak +
         codeAndPlace,
     capitals, mayBeginStreetName},
    // Number, then a street word that leads its name; then postal code and place.
    {QStringLiteral("(?i:\\b\\d{1,4}[a-z]?,?[ \\t]+(?:") + alternativesOf(leadingStreetWords) +
         QStringLiteral(")\\b)[\\p{L}'\\u2019.\\- \\t]{2,40}?") + lineBreak + codeAndPlace,
     digits, mayBeginNumberAndStreetWord},
};

}  // namespace

const QString& streetPattern() {
  static const QString pattern =
      QStringLiteral("\\b\\d{1,6}[A-Z]?[ \\t]+(?:(?>[\\p{Lu}\\d][\\p{L}\\d'\\u2019.\\-]*)[ \\t]+){0,4}") + streetTypes;
  return pattern;
}

std::optional<AddressRecognizer> AddressRecognizer::create() {
  std::vector<IcuRegex> compiled;
  for (const auto& source : patterns) {
    std::optional<IcuRegex> pattern = IcuRegex::compile(source.source);
    if (!pattern) return std::nullopt;
    compiled.push_back(std::move(*pattern));
  }
  return AddressRecognizer(std::move(compiled));
}

AddressRecognizer::AddressRecognizer(std::vector<IcuRegex> patterns) : patterns_(std::move(patterns)) {}

QList<DetectorMatch> AddressRecognizer::matches(const QString& text) const {
  QList<DetectorMatch> found;
  for (std::size_t index = 0; index < patterns_.size(); ++index) {
    const AddressPattern& pattern = patterns[index];
    for (const RegexMatch& match : patterns_[index].matchesAtWordStarts(text, pattern.initials, pattern.mayBeginAt)) {
      found.append({match.start, match.length, std::nullopt, 0, true, std::nullopt});
    }
  }
  return found;
}

}  // namespace quorbel
