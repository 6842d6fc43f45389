#include "core/StatedDuration.h"

#include "core/IcuRegex.h"
#include "core/TextRules.h"

namespace quorbel {

namespace {

// Longer than this is a trip or a stay, not the length of an event on one day.
constexpr Instant longestStatedDuration = 12 * secondsPerHour;

// How far back the words that make an amount a lead time or a hold are looked for.
constexpr qsizetype contextBefore = 32;

// "in 30 minutes", "every 20 minutes", "at least 2 hours": the word right before says it is no length.
const QStringList leadWords = {u"in"_qs,    u"within"_qs, u"every"_qs, u"each"_qs,  u"first"_qs,
                               u"last"_qs,  u"next"_qs,   u"per"_qs,   u"after"_qs, u"before"_qs,
                               u"least"_qs, u"than"_qs,   u"up"_qs,    u"to"_qs,    u"by"_qs};
// "your table is held for 15 minutes", "valid for 90 minutes": a word shortly before says so.
const QStringList holdWords = {u"held"_qs,         u"hold"_qs,       u"holds"_qs,   u"valid"_qs,  u"expires"_qs,
                               u"grace"_qs,        u"latecomers"_qs, u"wait"_qs,    u"refund"_qs, u"cancel"_qs,
                               u"cancellation"_qs, u"parking"_qs,    u"reminder"_qs};
// "15 minutes early", "a 10 min walk", "45 minutes + Q&A": the word after says so.
const QStringList trailWords = {u"before"_qs,    u"early"_qs, u"earlier"_qs, u"prior"_qs,      u"ahead"_qs,
                                u"after"_qs,     u"later"_qs, u"late"_qs,    u"ago"_qs,        u"away"_qs,
                                u"from"_qs,      u"walk"_qs,  u"drive"_qs,   u"ride"_qs,       u"left"_qs,
                                u"remaining"_qs, u"free"_qs,  u"parking"_qs, u"notice"_qs,     u"delay"_qs,
                                u"delayed"_qs,   u"break"_qs, u"layover"_qs, u"connection"_qs, u"read"_qs,
                                u"reminder"_qs,  u"until"_qs, u"till"_qs,    u"plus"_qs,       u"+"_qs};

bool saysNoLength(const QString& text, const RegexMatch& match) {
  if (trailWords.contains(lowercased(match.groups.value(4)))) return true;
  const qsizetype from = std::max<qsizetype>(0, match.start - contextBefore);
  const QList<QStringList> words = letterAndNumberRuns(lowercased(text.mid(from, match.start - from)));
  if (words.isEmpty()) return false;
  if (leadWords.contains(words.last().join(QString()))) return true;
  for (qsizetype i = std::max<qsizetype>(0, words.size() - 3); i < words.size(); ++i) {
    if (holdWords.contains(words[i].join(QString()))) return true;
  }
  return false;
}

}  // namespace

std::optional<Instant> statedDuration(const QString& text) {
  // Group 1: the amount, 2: the unit, 3: minutes after hours ("2 hours 15 minutes"), 4: the word or plus sign after.
  static const IcuRegex amount = *IcuRegex::compile(QStringLiteral(
      R"((?i)(?<![\w.:/-])(\d{1,3}(?:\.\d)?)\s*(?:-\s*)?(minutes|minute|mins|min|hours|hour|hrs|hr)\b)"
      R"((?:(?<=h|hr|hrs|hour|hours)\s*(?:and\s+)?(\d{1,2})\s*(?:minutes|minute|mins|min)\b)?)"
      R"((?:\s*\)?\s*([a-z]+|\+))?)"));
  std::optional<Instant> found;
  for (const RegexMatch& match : amount.matches(text)) {
    if (saysNoLength(text, match)) continue;
    const Instant perUnit = match.groups.value(2).startsWith(u'h', Qt::CaseInsensitive) ? secondsPerHour : 60;
    const Instant seconds = match.groups.value(1).toDouble() * perUnit + match.groups.value(3).toLongLong() * 60;
    if (seconds <= 0 || seconds > longestStatedDuration) continue;
    if (found && *found != seconds) return std::nullopt;
    found = seconds;
  }
  return found;
}

}  // namespace quorbel
