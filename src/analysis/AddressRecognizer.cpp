#include "analysis/AddressRecognizer.h"

namespace quorbel {

namespace {

// Building blocks, in ICU syntax. Capitalised words are names of streets and
// places. Words are taken whole (atomic groups) and hold their own hyphens, so
// that no text splits into words in more than one way: backtracking over such
// splits takes exponential time on hostile text.
const QString word = QStringLiteral("(?>\\p{Lu}[\\p{L}'\\u2019.\\-]*)(?![\\p{L}\\d])");
const QString place = word + QStringLiteral("(?:[ \\t]+") + word + QStringLiteral("){0,3}");
// Between the street and the place: a comma, a line break, or both.
const QString lineBreak = QStringLiteral("(?:[ \\t]*,[ \\t]*(?:\\r?\\n[ \\t]*)?|[ \\t]*\\r?\\n[ \\t]*)");
const QString streetTypes = QStringLiteral(
    "(?:Street|St|Avenue|Ave|Road|Rd|Boulevard|Blvd|Lane|Ln|Drive|Dr|Parkway|Pkwy|Way|Place|Pl|Court|Ct|"
    "Square|Sq|Terrace|Highway|Hwy|Circle|Plaza|Row|Mews|Close|Crescent|Gardens|Walk|Broadway)\\b\\.?");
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

constexpr QStringView digits = u"0123456789";
constexpr QStringView capitals = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Each pattern with the ASCII characters its matches can begin with.
const QList<std::pair<QString, QStringView>> patterns{
    // Number, street name and street type; then the place, region and code.
    {streetPattern() + QStringLiteral("(?:[ \\t]+(?:N|S|E|W|NE|NW|SE|SW)\\b)?") + unit + lineBreak + place +
         regionAndCode,
     digits},
    // Street name and number; then postal code and place. The name starts a
    // word, so a long hyphenated run is scanned once, not from each of its parts.
    {QStringLiteral("(?<![\\p{L}\\d'\\u2019.\\-])") + word + QStringLiteral("(?:[ \\t]+(?:") + word +
         QStringLiteral("|") + nameParticles + QStringLiteral(")){0,4}[ \\t]+") + houseNumber + lineBreak +
         codeAndPlace,
     capitals},
    // Number, then a street word that leads its name; then postal code and place.
    {QStringLiteral(
         "(?i:\\b\\d{1,4}[a-z]?,?[ \\t]+(?:rue|avenue|boulevard|bd|place|chemin|all\\u00e9e|impasse|quai|via|"
         "viale|piazza|corso|calle|avenida|plaza|rua)\\b)[\\p{L}'\\u2019.\\- \\t]{2,40}?") +
         lineBreak + codeAndPlace,
     digits},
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
    std::optional<IcuRegex> pattern = IcuRegex::compile(source.first);
    if (!pattern) return std::nullopt;
    compiled.push_back(std::move(*pattern));
  }
  return AddressRecognizer(std::move(compiled));
}

AddressRecognizer::AddressRecognizer(std::vector<IcuRegex> patterns) : patterns_(std::move(patterns)) {}

QList<DetectorMatch> AddressRecognizer::matches(const QString& text) const {
  QList<DetectorMatch> found;
  for (std::size_t index = 0; index < patterns_.size(); ++index) {
    for (const RegexMatch& match : patterns_[index].matchesAtWordStarts(text, patterns[index].second)) {
      found.append({match.start, match.length, std::nullopt, 0, true, std::nullopt});
    }
  }
  return found;
}

}  // namespace quorbel
