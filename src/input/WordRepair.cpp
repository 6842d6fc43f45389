#include "input/WordRepair.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace quorbel {

namespace {

bool isDigitLookAlike(QChar c) { return QStringLiteral("OolI|").contains(c); }

QChar digitFor(QChar lookAlike) {
  return lookAlike.toLower() == QLatin1Char('o') ? QLatin1Char('0') : QLatin1Char('1');
}

// A bar read for the pronoun I: alone before a lower-case word, or before "'".
bool isPronounBar(const QString& word, const QString* next) {
  if (word.startsWith(QStringLiteral("|'"))) return true;
  return word == QLatin1String("|") && next && !next->isEmpty() && next->front().isLower();
}

// The hours of a length of time read with a look-alike for their one digit,
// before its minutes: "lh 53m".
bool isLookAlikeHour(const QString& word, const QString* next) {
  static const QRegularExpression minutes(QStringLiteral(R"(^\d{1,2}m(?:in)?\b)"));
  return word.size() == 2 && isDigitLookAlike(word.front()) && word.back() == QLatin1Char('h') && next &&
         minutes.match(*next).hasMatch();
}

}  // namespace

QString repairedNumeral(const QString& word) {
  static const QRegularExpression numeral(
      QStringLiteral(R"(^([0-9OolI|]+(?:[:.\-–][0-9OolI|]+)*)((?:[aApP]\.?[mM]\.?)?[.,;!?)]*)$)"));
  const QRegularExpressionMatch match = numeral.match(word);
  if (!match.hasMatch()) return word;
  QString digits = match.captured(1);
  static const QRegularExpression separator(QStringLiteral("[:.\\-–]"));
  // Every group with a look-alike must hold a real digit: "lO" or "I" alone are words.
  for (const QString& group : digits.split(separator)) {
    const bool lookAlike = std::any_of(group.begin(), group.end(), isDigitLookAlike);
    const bool digit = std::any_of(group.begin(), group.end(), [](QChar c) { return c.isDigit(); });
    if (lookAlike && !digit) return word;
  }
  for (QChar& c : digits)
    if (isDigitLookAlike(c)) c = digitFor(c);
  return digits + match.captured(2);
}

QList<RecognizedLine> withRepairedWords(const QList<RecognizedLine>& lines) {
  QList<RecognizedLine> repaired = lines;
  for (RecognizedLine& line : repaired) {
    QStringList words = line.text.split(QLatin1Char(' '));
    for (qsizetype i = 0; i < words.size(); ++i) {
      const QString* next = i + 1 < words.size() ? &words[i + 1] : nullptr;
      if (isPronounBar(words[i], next))
        words[i] = QLatin1Char('I') + words[i].mid(1);
      else if (isLookAlikeHour(words[i], next))
        words[i] = digitFor(words[i].front()) + words[i].mid(1);
      else
        words[i] = repairedNumeral(words[i]);
    }
    line.text = words.join(QLatin1Char(' '));
  }
  return repaired;
}

}  // namespace quorbel
