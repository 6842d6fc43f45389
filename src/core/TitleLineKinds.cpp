/*
 * Recognises lines that belong to a message's frame rather than its event: sender stamps, calendar
 * strips, status bars, letter-spaced banners and mastheads. It also collects display names from
 * "From:" lines and matches text against them loosely. Each test trims or lower-cases its own
 * input. Word comparisons run on the whole words given by wordsOf.
 */
#include "core/TitleLineKinds.h"

#include "core/IcuRegex.h"
#include "core/TextRules.h"
#include "core/WordTables.h"

#include <algorithm>

namespace quorbel {

namespace {

QStringList lowercaseWordsOf(const QString& text) { return wordsOf(lowercased(text)); }

}  // namespace

bool isSenderStampLine(const QString& text) {
  // Up to four capitalised words and an optional dash come first. Then comes either a clock time,
  // perhaps after yesterday, today or a short weekday, or a short month with a day, ending the
  // line. Only the time and month part ignores case.
  static const IcuRegex stamp = *IcuRegex::compile(QString::fromUtf8(
      R"(^(?:\p{Lu}[\p{L}'’.&-]*\s+){0,3}\p{Lu}[\p{L}'’.&-]*\s*(?:[—–-]\s*)?)"
      R"((?i:(?:(?:yesterday|today)(?:\s+at)?\s+|(?:mon|tue|wed|thu|fri|sat|sun)\s+)?\d{1,2}:\d{2}(?:\s*[ap]\.?m\.?)?)"
      R"(|(?:jan|feb|mar|apr|may|jun|jul|aug|sep|oct|nov|dec)\s+\d{1,2})$)"));
  return stamp.contains(trimmed(text));
}

bool isCalendarStrip(const QString& text) {
  static const QStringList dayNames{"mon",    "tue",     "wed",       "thu",      "fri",    "sat",      "sun",
                                    "monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"};
  const QStringList words = lowercaseWordsOf(text);
  const auto isDay = [](const QString& word) { return dayNames.contains(word); };
  const auto isNumber = [](const QString& word) {
    return std::ranges::all_of(word, [](QChar c) { return c.isDigit(); });
  };
  constexpr qsizetype minimumDays = 2;
  // At least two day names, with every word a day name or all digits: "Mon 9 Tue 10" passes, "Mon
  // 9 meeting" fails.
  return std::ranges::count_if(words, isDay) >= minimumDays &&
         std::ranges::all_of(words, [&](const QString& word) { return isDay(word) || isNumber(word); });
}

bool isPhoneStatusBar(const QString& text) {
  static const IcuRegex statusBar =
      *IcuRegex::compile(QStringLiteral(R"(^(?:\d{1,2}:\d{2}\s+)?(?:\S{1,3}\s+)*\d{1,3}\s?%$)"));
  return statusBar.contains(trimmed(text));
}

bool isLetterSpaced(const QString& text) {
  constexpr qsizetype minimumSingles = 5;
  const QList<QStringList> runs = letterAndNumberRuns(text);
  const qsizetype singles = std::ranges::count_if(runs, [](const QStringList& run) { return run.size() == 1; });
  // At least five single-character runs, making up two thirds or more of all runs: eight runs need
  // six singles (18 >= 16), as five give only 15.
  return singles >= minimumSingles && singles * 3 >= runs.size() * 2;
}

bool isMasthead(const QString& text) {
  static const IcuRegex separator = *IcuRegex::compile(QString::fromUtf8(R"(\s*(?::|·|\||\s[-–—]\s)\s*)"));
  // Separators are colons, middle dots, bars and spaced dashes; any segment ending in a masthead
  // word marks the whole line.
  for (const QString& segment : separator.replaceAll(lowercased(text), QStringLiteral("\n")).split(u'\n')) {
    const QStringList words = lowercaseWordsOf(segment);
    if (!words.isEmpty() && mastheadWords().contains(words.last())) return true;
  }
  return false;
}

QStringList senderNames(const QList<OCRLine>& lines) {
  static const IcuRegex address = *IcuRegex::compile(QStringLiteral(R"(<[^>]*>|"|\S+@\S+)"));
  QStringList names;
  for (const OCRLine& line : lines) {
    const QString text = trimmed(line.text);
    if (!lowercased(text).startsWith(u"from:")) continue;
    // Skips the five characters of "from:" and strips angle-bracketed addresses, quotes and any
    // token holding an at sign.
    const QString name = trimmed(address.replaceAll(text.mid(5), QString()));
    if (!name.isEmpty() && !lowercased(name).contains(u" via ")) names.append(name);
  }
  return names;
}

bool namesSender(const QString& text, const QStringList& senders) {
  const QStringList words = lowercaseWordsOf(text);
  if (words.isEmpty()) return false;
  // Containment ignores word order and repeats. Either all sender words appear in the text, or all
  // text words appear in the sender.
  return std::ranges::any_of(senders, [&](const QString& sender) {
    const QStringList senderWords = lowercaseWordsOf(sender);
    if (senderWords.isEmpty()) return false;
    const auto inText = [&](const QString& word) { return words.contains(word); };
    const auto inSender = [&](const QString& word) { return senderWords.contains(word); };
    // One word more on either side: a masthead adds "School", a heading drops "Inc".
    return (std::ranges::all_of(senderWords, inText) && words.size() <= senderWords.size() + 1) ||
           (std::ranges::all_of(words, inSender) && senderWords.size() <= words.size() + 1);
  });
}

}  // namespace quorbel
