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

// Words a noun phrase does not reach back over: its determiners, prepositions
// and conjunctions, in the languages invitations come in.
const QStringList& phraseStops() {
  static const QStringList stops =
      phraseEnds + objectDeterminers + QStringList{"de",  "del", "des",  "du",  "het", "een", "der", "die",  "das",
                                                   "den", "dem", "el",   "los", "las", "il",  "lo",  "gli",  "una",
                                                   "uno", "van", "voor", "uit", "zum", "zur", "y",   "und",  "en",
                                                   "et",  "e",   "of",   "our", "all", "are", "be",  "going"};
  return stops;
}

// Words with the marks inside them ("St.", "Brendan's", "check-up"), addresses
// and links, which are no words, and runs of other marks.
QStringList phraseTokens(const QString& text) {
  static const IcuRegex token =
      *IcuRegex::compile(QString::fromUtf8(R"(\S+@\S+|\S+://\S+|[\p{L}\p{N}][\p{L}\p{N}'’&.-]*|[^\p{L}\p{N}\s]+)"));
  QStringList tokens;
  for (const RegexMatch& match : token.matches(text)) tokens.append(text.mid(match.start, match.length));
  return tokens;
}

bool isPhraseWord(const QString& token) {
  return token.front().isLetterOrNumber() && !token.contains(u'@') && !token.contains(QStringLiteral("://"));
}

QString phraseWord(const QString& token) { return trimmedOf(lowercased(token), u".-"); }

bool isEventNoun(const QString& word) {
  static constexpr qsizetype minimumCompoundStem = 3;
  if (eventNouns().contains(word)) return true;
  if (word.endsWith(u's') && eventNouns().contains(word.chopped(1))) return true;
  return std::ranges::any_of(eventCompoundEndings(), [&](const QString& ending) {
    return word.size() >= ending.size() + minimumCompoundStem && word.endsWith(ending);
  });
}

// A word that says which event a noun names: no stop word, ordinal, number or
// single letter (the "s" a cut leaves of "tomorrow's"). "La prochaine soirée"
// says only that one comes, in any of the languages.
bool isQualifier(const QString& word) {
  static const QStringList ordinals{"first",    "second",    "third",    "last",     "final",    "next",
                                    "prochain", "prochaine", "próximo",  "próxima",  "prossimo", "prossima",
                                    "nächste",  "nächsten",  "nächster", "volgende", "dernier",  "dernière"};
  return word.size() > 1 && !phraseStops().contains(word) && !ordinals.contains(word) &&
         !std::ranges::all_of(word, [](QChar c) { return c.isDigit(); });
}

bool isCompound(const QString& noun) {
  return !eventNouns().contains(noun) && !(noun.endsWith(u's') && eventNouns().contains(noun.chopped(1)));
}

// The first event noun of a text's words, as indices of its first and last
// word, and of the last word of a name after it ("Party for Ben", "cena de
// cumpleaños"), which is its own last word without one.
struct EventNoun {
  qsizetype start = 0;
  qsizetype end = 0;
  qsizetype namingEnd = 0;
  // The noun alone says of no event which it is ("Show", "Party of 4", "First
  // class", "the details for your webinar"): a word before it ("Spring
  // Concert"), its own compound ("Sommerfest") or a name after it does.
  bool qualified = false;
};

std::optional<EventNoun> firstEventNoun(const QStringList& tokens) {
  // A name after the noun: a person's or a team's after "for" or "with", any
  // word after the Romance and Dutch "of" ("cena de cumpleaños", "avond van de sport").
  static const QStringList namingPrepositions{"for", "with", "für", "mit", "con", "avec"};
  static const QStringList ofWords{"of", "de", "di", "van"};
  static const QStringList namingWords = namingPrepositions + ofWords;
  QStringList words;
  for (const QString& token : tokens) words.append(phraseWord(token));
  const auto isName = [&](qsizetype i) {
    return isQualifier(words[i]) && (ofWords.contains(words[i - 1]) || tokens[i].front().isUpper());
  };
  for (qsizetype i = 0; i < words.size(); ++i) {
    EventNoun noun{i, i, i};
    if (i + 1 < words.size() && eventNouns().contains(words[i] + u' ' + words[i + 1])) {
      noun.end = noun.namingEnd = i + 1;
    } else if (!isEventNoun(words[i])) {
      continue;
    }
    const qsizetype name = noun.end + 2;
    if (name < words.size() && namingWords.contains(words[noun.end + 1]) && isName(name)) {
      noun.namingEnd = name;
    }
    noun.qualified = noun.start < noun.end || isCompound(words[noun.end]) || noun.namingEnd > noun.end ||
                     (noun.start > 0 && isQualifier(words[noun.start - 1]));
    return noun;
  }
  return std::nullopt;
}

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

bool namesEventKind(const QString& text) {
  QStringList words;
  for (const QString& token : phraseTokens(text)) {
    if (isPhraseWord(token)) words.append(token);
  }
  const std::optional<EventNoun> noun = firstEventNoun(words);
  return noun && noun->qualified;
}

std::optional<QString> eventNounPhrase(const QString& sentence) {
  static constexpr qsizetype maximumWordsBefore = 5;
  const QStringList tokens = phraseTokens(sentence);
  QStringList words;
  QList<qsizetype> wordTokens;
  for (qsizetype i = 0; i < tokens.size(); ++i) {
    if (!isPhraseWord(tokens[i])) continue;
    words.append(tokens[i]);
    wordTokens.append(i);
  }
  const std::optional<EventNoun> noun = firstEventNoun(words);
  if (!noun) return std::nullopt;
  // A name after the noun counts only when no mark stands between them.
  qsizetype last = noun->namingEnd;
  if (wordTokens[last] - wordTokens[noun->end] != last - noun->end) last = noun->end;
  bool qualified = noun->start < noun->end || isCompound(phraseWord(words[noun->end])) || last > noun->end;
  // Back from the noun over words only: a mark ends the clause before it.
  qsizetype start = wordTokens[noun->start];
  for (qsizetype before = 0; start > 0 && before < maximumWordsBefore; ++before) {
    const QString previous = phraseWord(tokens[start - 1]);
    if (!isPhraseWord(tokens[start - 1]) || phraseStops().contains(previous)) break;
    qualified = qualified || isQualifier(previous);
    --start;
  }
  if (!qualified) return std::nullopt;
  QStringList phrase = tokens.mid(start, wordTokens[last] - start + 1);
  phrase.last() = trimmedOf(phrase.last(), u".-");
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
