#include "analysis/LinkRecognizer.h"

namespace quorbel {

namespace {

// Characters that end a sentence or quote rather than a link.
const QString trailingPunctuation = QStringLiteral(".,;:!?'\"");
const QString closingBrackets = QStringLiteral(")]}");
const QString openingBrackets = QStringLiteral("([{");
constexpr QStringView lettersAndDigits = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// The length of the link once trailing punctuation and unopened closing brackets are dropped.
qsizetype linkLength(const QString& candidate) {
  qsizetype length = candidate.size();
  while (length > 0) {
    const QChar last = candidate.at(length - 1);
    if (trailingPunctuation.contains(last)) {
      --length;
      continue;
    }
    const qsizetype bracket = closingBrackets.indexOf(last);
    if (bracket < 0) break;
    const QStringView link = QStringView(candidate).left(length);
    if (link.count(openingBrackets.at(bracket)) >= link.count(last)) break;
    --length;
  }
  return length;
}

void appendLinks(QList<DetectorMatch>& found, const QList<RegexMatch>& matches, const QString& prefix) {
  for (const RegexMatch& match : matches) {
    const qsizetype length = linkLength(match.text);
    const QUrl link(prefix + match.text.left(length));
    const bool hasPlace = link.scheme() == u"mailto" ? !link.path().isEmpty() : !link.host().isEmpty();
    if (length == 0 || !link.isValid() || !hasPlace) continue;
    found.append({match.start, length, std::nullopt, 0, false, link});
  }
}

}  // namespace

// Case is ignored only where letters are spelled out: compiling a class such
// as \\w or \\p{L} case-insensitively costs ICU milliseconds at start-up. The
// letters class holds U+0345, which that closure would add to it.
std::optional<LinkRecognizer> LinkRecognizer::create() {
  std::optional<IcuRegex> withScheme = IcuRegex::compile(QStringLiteral("(?i)\\b(?:https?|ftp)://[^\\s<>\"`]+"));
  std::optional<IcuRegex> withoutScheme = IcuRegex::compile(
      QStringLiteral("(?<![\\w@./:\\-])(?i:www)\\d{0,3}\\.[\\p{L}\\u0345\\d\\-]+(?:\\.[\\p{L}\\u0345\\d\\-]+)+"
                     "(?:[/?#][^\\s<>\"`]*)?"));
  // Hosts without "www." only with a common top-level domain, so that file
  // names such as "notes.txt" stay text. Labels are taken whole and never
  // given back: backtracking into them takes exponential time on hostile text.
  std::optional<IcuRegex> bareHost = IcuRegex::compile(
      QStringLiteral("(?<![\\w@./:\\-])(?i)(?:(?>[a-z\\d](?:[a-z\\d\\-]*[a-z\\d])?)\\.)++"
                     "(?:com|org|net|edu|gov|io|dev|app|co|us|uk|de|fr|eu|ca|au|ch|nl|info|me|ly|gl|gle|vc|aws)\\b"
                     "(?![\\-@]|\\.[a-z\\d])(?:[/?#][^\\s<>\"`]*)?"));
  std::optional<IcuRegex> mailAddress = IcuRegex::compile(
      QStringLiteral("(?<![\\w.+\\-%])(?i)[a-z0-9][a-z0-9._%+\\-]*@[a-z0-9](?:[a-z0-9\\-]*[a-z0-9])?"
                     "(?:\\.[a-z0-9](?:[a-z0-9\\-]*[a-z0-9])?)*\\.[a-z]{2,}(?!(?-i:[\\w\\-@])|\\.[a-z0-9])"));
  if (!withScheme || !withoutScheme || !bareHost || !mailAddress) return std::nullopt;
  return LinkRecognizer(std::move(*withScheme), std::move(*withoutScheme), std::move(*bareHost),
                        std::move(*mailAddress));
}

LinkRecognizer::LinkRecognizer(IcuRegex withScheme, IcuRegex withoutScheme, IcuRegex bareHost, IcuRegex mailAddress)
    : withScheme_(std::move(withScheme)),
      withoutScheme_(std::move(withoutScheme)),
      bareHost_(std::move(bareHost)),
      mailAddress_(std::move(mailAddress)) {}

QList<DetectorMatch> LinkRecognizer::matches(const QString& text) const {
  QList<DetectorMatch> found;
  appendLinks(found, withScheme_.matches(text), QString());
  appendLinks(found, withoutScheme_.matches(text), QStringLiteral("http://"));
  // A bare host holds a dot and an address an "@", neither any white space;
  // both begin with a letter or digit that follows none.
  appendLinks(found, bareHost_.matchesInRunsWith(text, u'.', lettersAndDigits), QStringLiteral("http://"));
  appendLinks(found, mailAddress_.matchesInRunsWith(text, u'@', lettersAndDigits), QStringLiteral("mailto:"));
  return found;
}

}  // namespace quorbel
