#include "core/EventPhrase.h"

#include "core/IcuRegex.h"
#include "core/TextRules.h"
#include "core/WordTables.h"

#include <QStringList>

#include <algorithm>

namespace quorbel {

namespace {

constexpr qsizetype maximumPhraseWords = 6;
constexpr qsizetype minimumQuotedWords = 2;
constexpr qsizetype maximumQuotedWords = 12;
// How far into a subject a lead-in may reach: "Just confirming the design systems workshop".
constexpr qsizetype maximumLeadInWords = 3;

const QStringList determiners{"the", "your", "our", "my", "a", "an", "their", "his", "her"};

// Before an object, French determiners too: "nous organisons son pot de départ".
const QStringList objectDeterminers = determiners + QStringList{"le",  "la",    "les", "un",    "une", "son", "sa",
                                                                "ses", "notre", "nos", "votre", "vos", "leur"};

// German leads that carry their article: "wir laden Sie zum Elternabend ein".
const QStringList leadsWithArticle{"zum", "zur"};

// The words that end a phrase: "short retro on it", "phone screen for Thursday",
// "pot de départ le jeudi", "Elternabend am Dienstag".
const QStringList phraseEnds{"on",   "at",    "for",  "with", "from", "to",      "in",   "this", "next",   "once",
                             "when", "while", "and",  "is",   "are",  "was",     "will", "by",   "before", "after",
                             "that", "which", "who",  "so",   "if",   "because", "le",   "la",   "les",    "au",
                             "aux",  "à",     "chez", "avec", "pour", "dans",    "am",   "im",   "um",     "von",
                             "bis",  "mit",   "an",   "auf",  "für",  "ab"};

QString alternation(const QStringList& phrases) {
  QStringList escaped;
  for (const QString& phrase : phrases) escaped.append(QString(phrase).replace(u' ', QStringLiteral("\\s+")));
  return escaped.join(u'|');
}

// Leading mentions, the remnant of a cut possessive ("tomorrow's" less its
// date) and a lead-in up to a determiner: "@here", "'s", "Just confirming the".
QString withoutLeadIn(QString phrase) {
  static const IcuRegex mention = *IcuRegex::compile(QString::fromUtf8(R"(^(?:@\S+\s+|['’]s\s+)+)"));
  phrase = trimmed(mention.replaceAll(phrase, QString()));
  const QStringList words = phrase.split(u' ', Qt::SkipEmptyParts);
  for (qsizetype i = 0; i < words.size() && i < maximumLeadInWords; ++i) {
    if (determiners.contains(lowercased(words[i]))) return words.mid(i + 1).join(u' ');
  }
  return phrase;
}

// "your purchase", "your upcoming appointment": a notice's own kind names no event.
std::optional<QString> acceptable(const QString& phrase) {
  const QList<QStringList> words = letterAndNumberRuns(lowercased(phrase));
  if (words.isEmpty() || words.size() > maximumPhraseWords || graphemeLength(phrase) < 3) return std::nullopt;
  const bool generic = std::ranges::all_of(
      words, [](const QStringList& word) { return noticeKindWords().contains(word.join(QString())); });
  return generic ? std::nullopt : std::optional(phrase);
}

}  // namespace

// The subject runs from the clause's start to the first verb of scheduling.
std::optional<QString> scheduledSubject(const QString& sentence) {
  static const IcuRegex verb =
      *IcuRegex::compile(QStringLiteral("(?i)\\s(?:") + alternation(eventVerbs()) + QStringLiteral(")\\b"));
  static const IcuRegex clauseStart = *IcuRegex::compile(QString::fromUtf8(R"(.*(?:[—–:;,!?.(]|\s-)\s*)"));
  const std::optional<RegexMatch> found = verb.firstMatch(sentence);
  if (!found) return std::nullopt;
  QString subject = sentence.left(found->start);
  if (const std::optional<RegexMatch> start = clauseStart.firstMatch(subject)) subject = subject.mid(start->length);
  return acceptable(withoutLeadIn(trimmed(subject)));
}

std::optional<QString> scheduledObject(const QString& sentence) {
  static const IcuRegex object = *IcuRegex::compile(
      QStringLiteral("(?i)\\b(?:(?:") + alternation(eventObjectLeads()) + QStringLiteral(")\\s+(?:") +
      alternation(objectDeterminers) + QStringLiteral(")|") + alternation(leadsWithArticle) +
      QStringLiteral(")\\s+([^\\s,.;:!?()—–]+(?:\\s+[^\\s,.;:!?()—–]+){0,5})"));
  const std::optional<RegexMatch> found = object.firstMatch(sentence);
  if (!found) return std::nullopt;
  QStringList phrase;
  for (const QString& word : found->groups.value(1).split(u' ', Qt::SkipEmptyParts)) {
    if (phraseEnds.contains(lowercased(word))) break;
    phrase.append(word);
  }
  return acceptable(phrase.join(u' '));
}

std::optional<QString> quotedTitle(const QString& text) {
  static const IcuRegex quoted = *IcuRegex::compile(QString::fromUtf8(R"(["“]([\p{Lu}\p{N}][^"“”]{2,120}?)["”])"));
  for (const RegexMatch& match : quoted.matches(text)) {
    const QString inner = trimmedOf(text.mid(match.start + 1, match.length - 2), u" .,");
    const qsizetype words = wordCount(inner);
    if (words >= minimumQuotedWords && words <= maximumQuotedWords && !inner.contains(QStringLiteral(". "))) {
      return inner;
    }
  }
  return std::nullopt;
}

}  // namespace quorbel
