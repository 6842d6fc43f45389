#include "core/TitleSelection.h"

#include "core/EventDraft.h"
#include "core/EventPhrase.h"
#include "core/IcuRegex.h"
#include "core/TextRules.h"
#include "core/TitleLineKinds.h"
#include "core/UnicodeProperties.h"
#include "core/WordTables.h"

#include <algorithm>

namespace quorbel {

namespace {

const QStringList fragmentWords{"am", "pm", "today", "tomorrow"};
const QStringList labelPrefixes{
    "from:", "to:", "when:", "where:", "join link:", "zoom:", "location:", "venue:", "date & time:", "date and time:"};
const QStringList dayAndMonthNames{"monday",  "tuesday",   "wednesday", "thursday", "friday",  "saturday", "sunday",
                                   "january", "february",  "march",     "april",    "may",     "june",     "july",
                                   "august",  "september", "october",   "november", "december"};
const QStringList streetWords{"street", "st",  "road", "rd", "avenue", "ave",     "blvd",   "boulevard",
                              "suite",  "ste", "lane", "ln", "drive",  "parkway", "highway"};

constexpr qsizetype minimumTitleLength = 3;
constexpr qsizetype maximumTitleLength = 90;
constexpr qsizetype maximumGroupSize = 3;
constexpr qsizetype maximumJoinedLength = 120;
// Separators left at either end once a date or place is cut out of a line.
constexpr QStringView trimSet = u" \t,.-:;|@\u2013\u2014\u2022\u00b7";

struct TitleCandidate {
  QString text;
  int lineIndex = 0;
  int weight = 0;
  qsizetype position = 0;  // in the list of lines
};

// In pictures of windows, signals that lift a line above the first title-like one: a mail window shows
// a message's subject twice (in the list and as its heading), and event pages,
// chats and calendar pop-ups put the title on or just above the date's line.
constexpr int repeatedLineWeight = 2;
constexpr int headingAtDateWeight = 1;
constexpr qsizetype headingReach = 2;
constexpr qsizetype maximumHeadingWords = 10;
constexpr qsizetype maximumHeadingCopies = 3;

// The date's own line, once the date is cut out, weighs more than a heading near it:
// a chat message "On-call handover Friday 9:00" names its event.
constexpr int ownDateLineWeight = 2;

// What a line near the date that names a kind of event adds.
constexpr int eventNearDateWeight = 1;

// Senders' names and mastheads weigh below every other line.
constexpr int lowlyLineWeight = 10;

const IcuRegex& timePattern() {
  static const IcuRegex pattern = *IcuRegex::compile(QString::fromUtf8(
      "(?i)\\b\\d{1,2}(:\\d{2})?\\s*(a\\.?m\\.?|p\\.?m\\.?)\\b|\\b\\d{1,2}\\s*(to|-|\u2013)\\s*\\d{1,2}(:\\d{2})?\\b"));
  return pattern;
}

const IcuRegex& streetNumberPattern() {
  static const IcuRegex pattern = *IcuRegex::compile(QStringLiteral("^\\d{2,}\\b"));
  return pattern;
}

QStringList cutList(const QList<std::optional<QString>>& excludedTexts) {
  QStringList pieces;
  for (const std::optional<QString>& excluded : excludedTexts) {
    if (!excluded) continue;
    // A date read from a date line and a time line is labelled "Thursday + 19:30".
    for (const QString& piece :
         splitAtEachNewline(QString(*excluded).replace(QStringLiteral(" + "), QStringLiteral("\n")))) {
      const QString cut = trimmed(lowercased(piece));
      if (!cut.isEmpty()) pieces.append(cut);
    }
  }
  return pieces;
}

// Words that joined a cut date or place to the rest of the line: "Lunch with
// Ana at" once "tomorrow" and "Cafe Vita" are gone.
const QStringList danglingWords{"at", "on", "in", "from", "@", "is", "this", "next", "by", "for", "the"};

QString withoutDanglingWords(QString text) {
  for (bool changed = true; changed;) {
    changed = false;
    text = trimmedOf(text, trimSet);
    const QString lower = lowercased(text);
    for (const QString& word : danglingWords) {
      if (lower.endsWith(u' ' + word)) {
        text.chop(word.size() + 1);
        changed = true;
      }
    }
  }
  return text;
}

// Calendar notices put the date after an at sign: "Team sync @ Thu Mar 12, 2026 2pm".
QString withoutDateTail(const QString& text) {
  const qsizetype at = text.indexOf(u" @ ");
  if (at > 0 && containsDecimalDigit(text.mid(at))) return text.left(at);
  return text;
}

QString withoutTitlePrefixes(QString text) {
  for (bool changed = true; changed;) {
    changed = false;
    const QString lower = lowercased(text);
    for (const QString& prefix : titlePrefixes()) {
      if (lower.startsWith(prefix)) {
        text = trimmed(text.mid(prefix.size()));
        changed = true;
        break;
      }
    }
  }
  return text;
}

// "Book club is back! 📚 We're reading..." is titled by its first sentence.
// The full stop of "Dr. Amara Nwosu" or "Ana K. Lee" ends no sentence.
QString firstSentence(const QString& text) {
  static const IcuRegex sentenceEnd = *IcuRegex::compile(QStringLiteral(
      R"((?:[!?]|(?<!\b(?:Dr|Mr|Mrs|Ms|Mx|Prof|St|Mt|Ft|Jr|Sr|Rev|Capt|Lt|Sgt|\p{Lu}))\.)(?=\s+(?:[^\p{L}\p{N}\s]+\s+)?\p{Lu}))"));
  const std::optional<RegexMatch> end = sentenceEnd.firstMatch(text);
  return end ? text.left(end->start + 1) : text;
}

// A chat export puts the time and the speaker before each message:
// "[9:12 AM] Priya Raman: can we do the budget walkthrough thursday at 3?"
QString withoutChatSpeaker(const QString& text) {
  static const IcuRegex speaker = *IcuRegex::compile(QStringLiteral(R"(^\[[^\]]{1,30}\]\s*[^:\[\]]{1,40}:\s+)"));
  const std::optional<RegexMatch> match = speaker.firstMatch(text);
  return match ? text.mid(match->start + match->length) : text;
}

// Chat apps also write the speaker without brackets: "Dana: game Saturday 9:30".
// "Where: Cafe Vita" and other field labels keep their label, and so does a
// name with its article: "The Lumineers: Automatic World Tour".
QString withoutBareSpeaker(const QString& text) {
  static const IcuRegex speaker =
      *IcuRegex::compile(QStringLiteral(R"(^(?!(?:The|A|An) )(\p{Lu}[\p{L}'’.-]*(?: \p{Lu}[\p{L}'’.-]*)?):\s+(?=\S))"));
  const std::optional<RegexMatch> match = speaker.firstMatch(text);
  if (!match || fieldLabelWords().contains(lowercased(text.left(match->length).section(u':', 0, 0)))) return text;
  return text.mid(match->start + match->length);
}

// The greeting words as one alternation of a pattern.
const QString& greetingPattern() {
  static const QString pattern = [] {
    QStringList words;
    for (const QString& word : greetingWords()) words.append(QString(word).replace(u' ', QStringLiteral("\\s+")));
    return words.join(u'|');
  }();
  return pattern;
}

// "Hi Jess! Confirming your cut & color..." is titled by what follows the
// greeting, "Thanks for your time! Your onsite interview..." by what follows the
// thanks ("Thank you, Jordan! Your order..." with the reader's name), "Booked!
// Sunset kayak tour" by what follows the notice. A text message
// puts its sender before the greeting: "Fade Lab Barbers: Hi Sam! You're booked".
QString withoutLeadingGreeting(const QString& text) {
  static const IcuRegex greeting = *IcuRegex::compile(
      QString::fromUtf8(R"((?i)^[¡¿]?(?:[^:\s][^:]{0,39}:\s+(?=)") + greetingPattern() + QStringLiteral(R"())?(?:)") +
      greetingPattern() +
      QStringLiteral(
          R"(|thanks|thank you|booked|confirmed|you're all set|you’re all set)\b[^,.!?–—]{0,30}(?:,\s*(?-i:\p{Lu})[\p{L}'’-]*(?=[!.]))?(?:[,.!?]+|\s[-–—])\s+(?=\S))"));
  QString rest = text;
  // "Hi Jordan - thanks for applying! I've scheduled..." greets, then thanks.
  for (std::optional<RegexMatch> match = greeting.firstMatch(rest); match; match = greeting.firstMatch(rest)) {
    rest = rest.mid(match->start + match->length);
  }
  // "Thanks for booking with us, Jordan.": what is left is the reader's name.
  return letterAndNumberRuns(rest).size() >= 2 ? rest : text;
}

// "Your table is booked", "Reminder: upcoming appointment on 3/31", "You're in!":
// a notice that names only its own kind, its state and perhaps its date, and
// no event.
bool namesOnlyItsNotice(const QString& text) {
  static const QStringList states{"booked", "confirmed", "reserved", "registered", "scheduled", "coming", "in", "set"};
  static const QStringList framing{"your", "you", "re",  "have", "has", "an",  "a",  "the", "is",   "are",
                                   "been", "on",  "for", "at",   "up",  "all", "we", "our", "table"};
  static const QStringList shortDays{"mon", "tue", "wed", "thu", "fri", "sat", "sun"};
  const QStringList words = wordsOf(lowercased(withoutTitlePrefixes(trimmed(text))));
  const auto names = [](const QString& word) { return noticeKindWords().contains(word) || states.contains(word); };
  return std::ranges::any_of(words, names) && std::ranges::all_of(words, [&](const QString& word) {
           return names(word) || framing.contains(word) || shortDays.contains(word) ||
                  dayAndMonthNames.contains(word) || std::ranges::all_of(word, [](QChar c) { return c.isDigit(); });
         });
}

// "You're in! Home Composting 101": a notice before the event's name.
QString withoutLeadingNotice(const QString& text) {
  const QString first = firstSentence(text);
  const QString rest = trimmed(text.mid(first.size()));
  return first.size() < text.size() && namesOnlyItsNotice(first) && wordCount(rest) >= 2 ? rest : text;
}

// "Saturday?", "Tomorrow!", "All day": a line of day words names no event.
bool namesOnlyDays(const QString& lower) {
  static const QStringList dayWords{"today",   "tonight",   "tomorrow", "this",  "next", "weekend",
                                    "morning", "afternoon", "evening",  "night", "all",  "day"};
  const QList<QStringList> words = letterAndNumberRuns(lower);
  if (words.isEmpty()) return false;
  for (const QStringList& word : words) {
    const QString joined = word.join(QString());
    if (!dayWords.contains(joined) && !dayAndMonthNames.contains(joined)) return false;
  }
  return true;
}

// "Book club: Thursday at 6:30 at the Corner Cafe": a label before the date is the title.
QString labelBeforeDate(const QString& text, const QStringList& cuts) {
  if (cuts.isEmpty()) return text;
  const qsizetype at = text.indexOf(cuts.first(), 0, Qt::CaseInsensitive);
  const QString before = trimmed(text.left(at));
  return at > 0 && before.endsWith(u':') && containsLetter(before) ? before : text;
}

bool startsWithPhrase(const QString& lower, const QString& phrase) {
  if (!lower.startsWith(phrase)) return false;
  if (lower.size() == phrase.size() || !phrase.back().isLetter()) return true;
  return !lower.at(phrase.size()).isLetter();
}

// "You're registered: Forecasting with messy data", "Your tickets: The
// Importance of Being Earnest": what follows a boiler-plate label names the event.
// A code after the label ("Booking reference: QXHTPL") names nothing.
// The label may carry the notice's code: "Your booking confirmation 8XKQ2R - London to Edinburgh".
bool isBoilerplateLabel(const QString& label) {
  static const QStringList vocabulary = [] {
    QStringList words;
    for (const QString& start : boilerplateLineStarts()) words.append(start.split(u' ', Qt::SkipEmptyParts));
    return words;
  }();
  const QString lower = trimmedOf(lowercased(label), u" !");
  if (boilerplateLineStarts().contains(lower)) return true;
  const auto start = std::ranges::find_if(boilerplateLineStarts(), [&](const QString& phrase) {
    return phrase.back().isLetter() && lower.startsWith(phrase + u' ');
  });
  if (start == boilerplateLineStarts().end()) return false;
  return std::ranges::all_of(lower.mid(start->size()).split(u' ', Qt::SkipEmptyParts), [](const QString& word) {
    return vocabulary.contains(word) || std::ranges::any_of(word, [](QChar c) { return c.isDigit(); });
  });
}

QString withoutBoilerplateLabel(const QString& text) {
  static const IcuRegex separator = *IcuRegex::compile(QString::fromUtf8(R"(:\s|\s[-–—]\s)"));
  const std::optional<RegexMatch> found = separator.firstMatch(text);
  if (!found) return text;
  const QString value = trimmed(text.mid(found->start + found->length));
  const bool namesSomething = value.contains(u' ') || value != value.toUpper();
  return namesSomething && isBoilerplateLabel(text.left(found->start)) ? value : text;
}

// The whole line with its speaker and the excluded texts cut out, for finding the phrase that names its event.
QString cutLine(const QString& line, const QStringList& cuts) {
  QString text = withoutBareSpeaker(withoutChatSpeaker(trimmed(line)));
  for (const QString& cut : cuts) text.remove(cut, Qt::CaseInsensitive);
  return text.simplified();
}

// "@everyone Game night this Friday": mentions only address the readers.
QString withoutLeadingMentions(const QString& text) {
  static const IcuRegex mentions = *IcuRegex::compile(QStringLiteral(R"(^(?:@[\p{L}\p{N}._-]+[,:]?\s+)+(?=\S))"));
  const std::optional<RegexMatch> match = mentions.firstMatch(text);
  return match ? text.mid(match->length) : text;
}

QString cleanedLine(const QString& line, const QStringList& cuts) {
  QString text = labelBeforeDate(withoutLeadingMentions(withoutChatSpeaker(trimmed(line))), cuts);
  text = firstSentence(withoutLeadingNotice(withoutLeadingGreeting(withoutBoilerplateLabel(withoutBareSpeaker(text)))));
  const qsizetype uncut = text.size();
  for (const QString& cut : cuts) text.remove(cut, Qt::CaseInsensitive);
  text = withoutDateTail(withoutTitlePrefixes(trimmedOf(text, trimSet)));
  if (text.size() == uncut) return text;
  // A cut leaves its seams: runs of white space become one space, and none stays before a closing mark.
  static const IcuRegex spaceBeforeMark = *IcuRegex::compile(QStringLiteral(R"(\s+(?=[!?,.;]))"));
  return withoutDanglingWords(spaceBeforeMark.replaceAll(text.simplified(), QString()));
}

// "Callum, Dev, Tom, You": a group chat's members under its name.
bool isMemberList(const QString& lower) {
  const QStringList names = lower.split(u',');
  return names.size() >= 3 && trimmed(names.last()) == u"you";
}

// "Museum of Fine Arts Visit Exhibitions Events Members": a site's menu bar,
// mostly navigation words after the site's name.
bool isNavigationBar(const QString& lower) {
  constexpr qsizetype minimumNavigationWords = 3;
  const QStringList words = wordsOf(lower);
  qsizetype navigation = 0;
  qsizetype firstNavigationWord = -1;
  for (qsizetype i = 0; i < words.size(); ++i) {
    const QString pair = i + 1 < words.size() ? words[i] + u' ' + words[i + 1] : QString();
    const qsizetype found = siteNavigationWords().contains(pair) ? 2 : siteNavigationWords().contains(words[i]) ? 1 : 0;
    if (found > 0 && firstNavigationWord < 0) firstNavigationWord = i;
    navigation += found;
    i += found > 1 ? 1 : 0;
  }
  return navigation >= minimumNavigationWords && navigation * 2 >= words.size() - firstNavigationWord;
}

QString withoutMarks(const QString& text) {
  QString bare;
  for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
    if (c.category() != QChar::Mark_NonSpacing) bare.append(c);
  }
  return bare;
}

// "Inbox 24", "12 members", "# general": a window's own labels.
bool isApplicationChrome(const QString& lower) {
  if (lower.startsWith(u'#') || isMemberList(lower) || isNavigationBar(lower) || isPhoneStatusBar(lower)) return true;
  QString bare;
  for (const QChar c : lower) {
    if (!c.isDigit() && c != u'(' && c != u')' && c != u'\u2022') bare.append(c);
  }
  // Recognition often reads "Postfächer" as "Postfacher".
  static const QStringList chrome = [] {
    QStringList lines;
    for (const QString& line : applicationChromeLines()) lines.append(withoutMarks(line));
    return lines;
  }();
  return chrome.contains(withoutMarks(bare.simplified()));
}

// "ta, will do", "Sounds good", "Passt, bin dabei.": a short reply in a chat,
// its first words closed by a mark or the line's end.
bool isChatReply(const QString& lower) {
  constexpr qsizetype maximumReplyWords = 5;
  if (wordCount(lower) > maximumReplyWords) return false;
  return std::ranges::any_of(chatReplyWords(), [&](const QString& reply) {
    if (!lower.startsWith(reply)) return false;
    const QString rest = trimmed(lower.mid(reply.size()));
    return rest.isEmpty() || (!rest.front().isLetterOrNumber() && !rest.startsWith(u'\''));
  });
}

// "Morning Jordan!", "Evening all,": a time of day greets only with a name or
// a group after it and a mark that closes the greeting.
bool isTimeOfDayGreeting(const QString& text) {
  static const IcuRegex greeting = *IcuRegex::compile(QStringLiteral(
      R"(^(?i:morning|afternoon|evening)(?:\s+(?:\p{Lu}[\p{L}'’-]*|(?i:all|everyone|team|folks)))?\s*[!,]+$)"));
  return greeting.contains(text);
}

bool isBoilerplate(const QString& text) {
  // Spanish opens an exclamation or a question with its inverted mark: "¡Hola familia!".
  QString lower = trimmed(lowercased(text));
  if (lower.startsWith(u'¡') || lower.startsWith(u'¿')) lower.remove(0, 1);
  for (const QString& start : boilerplateLineStarts()) {
    if (startsWithPhrase(lower, start)) return true;
  }
  for (const QString& greeting : greetingWords()) {
    if (startsWithPhrase(lower, greeting)) return true;
  }
  if (isTimeOfDayGreeting(trimmed(text)) || isChatReply(lower)) return true;
  return containsAnyOf(lower, boilerplatePhrases()) || isApplicationChrome(lower);
}

// The value of the first line labelled as the title ("Topic: Budget review")
// that makes a title.
std::optional<QString> labelledTitle(const QList<OCRLine>& lines, const QStringList& cuts);

bool isCapitalised(const QStringList& word) {
  if (isUppercaseCharacter(word.first())) return true;
  for (const QString& character : word) {
    if (!isUppercaseCharacter(character) && !isNumber(character.toUcs4().value(0))) return false;
  }
  return true;
}

bool startsWithAny(const QString& text, const QStringList& prefixes) {
  for (const QString& prefix : prefixes) {
    if (text.startsWith(prefix)) return true;
  }
  return false;
}

// "Sent: Mon, Mar 2", "Time: Pacific Time": a message's header or a date's label.
bool isMessageHeader(const QString& lower) {
  return startsWithAny(lower, messageHeaderLabels()) ||
         std::ranges::any_of(dateLabels(), [&](const QString& label) { return lower.startsWith(label + u':'); });
}

bool isNoticeHeading(const QString& lower) {
  return std::ranges::any_of(noticeHeadings(), [&](const QString& heading) {
    return startsWithPhrase(lower, heading) && !containsLetter(lower.mid(heading.size()));
  });
}

}  // namespace

bool isDateFragment(const QString& text) {
  if (!containsLetter(text) && containsDecimalDigit(text)) return true;
  const QString lower = lowercased(text);
  for (const QString& word : fragmentWords) {
    if (lower == word || lower.startsWith(word + u' ')) return true;
  }
  return false;
}

bool isAddressLike(const QString& text) {
  return streetNumberPattern().contains(text) &&
         std::ranges::any_of(wordsOf(lowercased(text)), [](const QString& word) { return streetWords.contains(word); });
}

bool isNonTitleLine(const QString& text) {
  if (isDateFragment(text) || timePattern().contains(text) || isAddressLike(text)) return true;
  const QString lower = trimmed(lowercased(text));
  if (isNoticeHeading(lower) || startsWithAny(lower, labelPrefixes) || isMessageHeader(lower)) return true;
  if (isCalendarStrip(text) || isLetterSpaced(text)) return true;
  if (isBoilerplate(text) || !containsLetter(text) || namesOnlyDays(lower)) return true;
  // Whole words only: "Maya" and "Marching band" name no month.
  return containsDecimalDigit(text) &&
         std::ranges::any_of(wordsOf(lower), [](const QString& word) { return dayAndMonthNames.contains(word); });
}

bool isTitleContinuation(const QString& text) {
  if (text.contains(u':') || timePattern().contains(text) || isAddressLike(text)) return false;
  // "Hosted by Priya R. and 2 others" credits the event; "Jordan Lee Mar 6" is the next message.
  static const IcuRegex credit =
      *IcuRegex::compile(QStringLiteral(R"((?i)^(?:hosted|presented|organi[sz]ed|sponsored)?\s*by\b)"));
  if (credit.contains(text) || isSenderStampLine(text)) return false;
  const QList<QStringList> words = letterAndNumberRuns(text);
  if (words.isEmpty()) return false;
  const qsizetype capitalised = std::count_if(words.begin(), words.end(), isCapitalised);
  return capitalised >= 2 && capitalised * 2 >= words.size();
}

namespace {

bool makesTitle(const QString& text) {
  const qsizetype length = graphemeLength(text);
  return length >= minimumTitleLength && length <= maximumTitleLength && !isNonTitleLine(text);
}

// Tickets and passes set the label on a line of its own and the value below it: "Flight" over "UA 1187".
std::optional<QString> labelledTitle(const QList<OCRLine>& lines, const QStringList& cuts) {
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString text = trimmed(lines[i].text);
    const QString lower = lowercased(text);
    for (const QString& label : titleLabels()) {
      QString value;
      if (lower.startsWith(label)) {
        value = cleanedLine(text.mid(label.size()), cuts);
      } else if (lower == label.chopped(1) && i + 1 < lines.size()) {
        value = cleanedLine(lines[i + 1].text, cuts);
      }
      if (makesTitle(value)) return value;
    }
  }
  return std::nullopt;
}

}  // namespace

namespace {

// The position of the first line holding the date's text (the date line of a
// date and time pair); -1 without one.
qsizetype dateLinePosition(const QList<OCRLine>& lines, const std::optional<QString>& dateText) {
  if (!dateText) return -1;
  const QString needle =
      trimmed(lowercased(splitAtEachNewline(dateText->section(QStringLiteral(" + "), 0, 0)).first()));
  if (needle.isEmpty()) return -1;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (lowercased(lines[i].text).contains(needle)) return i;
  }
  return -1;
}

// A heading rather than a sentence: no closing full stop, question mark or comma, few words.
// An exclamation mark ends announcements: "Farewell party for Ben!".
bool isHeadingLike(const QString& line) {
  const QString text = trimmed(line);
  if (text.endsWith(u'.') || text.endsWith(u'?') || text.endsWith(u',') || text.endsWith(u':')) {
    return false;
  }
  // "Please join us for" leads into the heading below it.
  const QList<QStringList> words = letterAndNumberRuns(lowercased(text));
  if (!words.isEmpty() && danglingWords.contains(words.last().join(QString()))) return false;
  return words.size() <= maximumHeadingWords;
}

// What is left of a date's line names the event when it starts like a heading;
// "at (3rd floor)" or "with Jess (45 min)" are the rest of a sentence.
bool startsWithCapital(const QString& text) {
  return !text.isEmpty() && isUppercaseCharacter(leadingGraphemes(text, 1));
}

// The date's own line is weighed as the candidate left once the date and place
// are cut out: a chat message "Team lunch Thursday 12:30 at El Rey," heads its own date.
int titleWeight(const QList<OCRLine>& lines, qsizetype position, const QString& candidate, qsizetype datePosition) {
  int weight = 0;
  const QString lower = trimmed(lowercased(lines[position].text));
  const auto same = [&](const OCRLine& other) { return trimmed(lowercased(other.text)) == lower; };
  const qsizetype copies = std::count_if(lines.begin(), lines.end(), same);
  const bool heading = isHeadingLike(lines[position].text) || (position == datePosition && isHeadingLike(candidate));
  if (heading && copies >= 2 && copies <= maximumHeadingCopies) weight += repeatedLineWeight;
  if (heading && position == datePosition && startsWithCapital(candidate)) weight += ownDateLineWeight;
  return weight;
}

// The nearest heading just above the date heads it: a chat's speaker above
// the message ("Callum" over "Pitch booked lads") names no event, while a
// subtitle ("with special guest Mira Vale") is no heading of its own.
void weighHeadingAtDate(QList<TitleCandidate>& candidates, const QList<OCRLine>& lines, qsizetype datePosition) {
  const auto heading =
      std::ranges::find_if(candidates.rbegin(), candidates.rend(), [&](const TitleCandidate& candidate) {
        return candidate.position < datePosition && datePosition - candidate.position <= headingReach &&
               isHeadingLike(lines[candidate.position].text) && startsWithCapital(candidate.text);
      });
  if (heading != candidates.rend()) heading->weight += headingAtDateWeight;
}

// A sentence rather than a heading: no title at all, lower-case, long or closed by a full stop.
bool isSentenceLike(const std::optional<QString>& title) {
  return !title || !startsWithCapital(*title) || letterAndNumberRuns(*title).size() > maximumHeadingWords ||
         title->endsWith(u'.');
}

// The title a line gives: its cleaned text when that is a heading; when it
// is a sentence, a title quoted in it or the phrase that names its event.
// On the date's line a verb of scheduling names its subject ("the workshop
// runs Tue - Thu"), and a sentence also the object of a lead; in a text
// without a date, a sentence does both ("Let's hold a short retro"). A title in
// quotes counts anywhere. A phrase from a sentence starts with a capital, as a title does.
std::optional<QString> lineTitle(const QString& line, const QStringList& cuts, bool holdsTheDate, bool dateless) {
  const QString text = cleanedLine(line, cuts);
  std::optional<QString> title = makesTitle(text) ? std::optional(text) : std::nullopt;
  const bool sentence = isSentenceLike(title);
  const QString whole = cutLine(line, cuts);
  if (sentence) {
    if (const std::optional<QString> quoted = quotedTitle(whole); quoted && makesTitle(*quoted)) return quoted;
  }
  if (!holdsTheDate && !(dateless && sentence)) return title;
  std::optional<QString> phrase = scheduledSubject(whole);
  if (!phrase && sentence) phrase = scheduledObject(whole);
  if (phrase && !makesTitle(*phrase)) phrase.reset();
  // What names no kind of event gives way to the noun phrase that names one:
  // "Great job last weekend, everyone! Next up: the Age Group Championships".
  // Away from the date, greetings, notices and chrome name none; on its line a
  // notice names the event it is about ("This is a reminder that Biscuit is
  // booked in for his annual vaccination").
  const std::optional<QString>& named = phrase ? phrase : title;
  if (!(named && namesEventKind(*named)) && (holdsTheDate || !isBoilerplate(text))) {
    if (std::optional<QString> noun = eventNounPhrase(whole); noun && makesTitle(*noun)) phrase = std::move(noun);
  }
  if (!phrase || !makesTitle(*phrase)) return title;
  const QString first = leadingGraphemes(*phrase, 1);
  return first.toUpper() + phrase->mid(first.size());
}

}  // namespace

QString selectTitle(const QList<OCRLine>& lines, const QList<std::optional<QString>>& excludedTexts) {
  const QStringList cuts = cutList(excludedTexts);
  if (std::optional<QString> labelled = labelledTitle(lines, cuts)) return *labelled;
  const qsizetype datePosition = dateLinePosition(lines, excludedTexts.value(0));
  // A picture of a window shows the window's own lines (folders, senders,
  // channels) before the event's; a text's first title-like line is its title.
  const bool weighted = isRecognisedPicture(lines);
  const QStringList senders = senderNames(lines);
  QList<TitleCandidate> candidates;
  for (qsizetype position = 0; position < lines.size(); ++position) {
    if (position != datePosition && isSenderStampLine(lines[position].text)) continue;
    const std::optional<QString> found =
        lineTitle(lines[position].text, cuts, position == datePosition, datePosition < 0);
    if (!found) continue;
    const QString& text = *found;
    int weight = weighted ? titleWeight(lines, position, text, datePosition) : 0;
    // The sender's own name, a newsletter's name and a notice of its own kind
    // stand in when nothing else does, even where they name a kind of event
    // ("Jamaica Plain Animal Clinic").
    const bool lowly = namesSender(text, senders) || isMasthead(text) || namesOnlyItsNotice(text);
    if (lowly) weight -= lowlyLineWeight;
    // A heading at or just above the date that names a kind of event outweighs
    // a sender's, an organisation's or a notice's heading that names none; in
    // a picture, it adds nothing to the weight of a line already weighed there.
    if (!lowly && position <= datePosition && datePosition - position <= headingReach && startsWithCapital(text) &&
        isHeadingLike(text) && namesEventKind(text)) {
      weight = std::max(weight, eventNearDateWeight);
    }
    candidates.append({text, lines[position].lineIndex, weight, position});
  }
  if (weighted) weighHeadingAtDate(candidates, lines, datePosition);
  if (candidates.isEmpty()) return QString::fromUtf16(untitledEventTitle);
  // The best-weighted candidate, the first among equals, starts the title.
  const auto best = std::ranges::max_element(
      candidates, [](const TitleCandidate& a, const TitleCandidate& b) { return a.weight < b.weight; });
  QStringList group{best->text};
  int lastLineIndex = best->lineIndex;
  for (qsizetype i = best - candidates.begin() + 1; i < candidates.size(); ++i) {
    const TitleCandidate& next = candidates[i];
    if (qint64{next.lineIndex} != qint64{lastLineIndex} + 1 || group.size() >= maximumGroupSize ||
        !isTitleContinuation(next.text) ||
        graphemeLength((group + QStringList{next.text}).join(u' ')) > maximumJoinedLength) {
      break;
    }
    group.append(next.text);
    lastLineIndex = next.lineIndex;
  }
  return group.join(u' ');
}

}  // namespace quorbel
