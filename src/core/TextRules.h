#pragma once

#include <utility>

#include <QString>
#include <QStringList>

// The text rules every part of the system shares: what trimming removes, how
// lengths are counted, how text is lower-cased and compared.
namespace quorbel {

// True for the Unicode White_Space characters, which include every line break.
bool isWhiteSpaceOrNewline(char32_t codePoint);

// True for the line break characters: U+000A to U+000D, U+0085, U+2028, U+2029.
bool isNewline(QChar character);

// The UTF-16 offsets [start, end) of a run of whole lines, without their line breaks.
struct LineSpan {
  qsizetype start = 0;
  qsizetype end = 0;
};

// The lines that hold [from, to): from the start of the first to the end of the last.
LineSpan lineAround(const QString& text, qsizetype from, qsizetype to);

// The line that holds a position.
inline LineSpan lineAt(const QString& text, qsizetype position) { return lineAround(text, position, position); }

// Removes white space and line breaks from both ends.
QString trimmed(const QString& text);

// Removes the given characters from both ends.
QString trimmedOf(const QString& text, QStringView characters);

// Number of user-perceived characters (extended grapheme clusters).
qsizetype graphemeLength(const QString& text);

// The UTF-16 offsets at which user-perceived characters begin, followed by the
// text's length: a text of n such characters gives n + 1 offsets, starting at 0.
QList<qsizetype> graphemeBoundaries(const QString& text);
// The part [start, end) of the text widened to whole user-perceived
// characters and then by `reach` more characters on each side, as positions
// in the text. Only the boundaries near the part are looked for, so its cost
// does not grow with the text.
std::pair<qsizetype, qsizetype> widenedByCharacters(const QString& text, qsizetype start, qsizetype end,
                                                    qsizetype reach);

// The words of a text: maximal runs of letters and numbers, each given as its
// user-perceived characters.
QList<QStringList> letterAndNumberRuns(const QString& text);

// The same words, each as one string.
QStringList wordsOf(const QString& text);

// How many words the text holds, without making them.
qsizetype wordCount(const QString& text);

// Cuts a text into consecutive pieces of `size` user-perceived characters;
// the last piece holds the rest. An empty text gives no pieces.
QStringList graphemeChunks(const QString& text, qsizetype size);

// The first `count` user-perceived characters of a text.
QString leadingGraphemes(const QString& text, qsizetype count);

// Compares in the user's locale, ignoring letter case but not accents:
// negative, zero or positive like strcmp.
int localizedCaseInsensitiveCompare(const QString& a, const QString& b);

// Full Unicode lower-casing, independent of the user's locale.
QString lowercased(const QString& text);

// True when the text contains one of the table's entries as a plain substring.
// Tables are lower case, so callers pass lower-cased text.
bool containsAnyOf(const QString& text, const QStringList& table);

// Texts compare by their characters: canonically equivalent texts are equal.
bool textEquals(const QString& a, const QString& b);

// Splits at every line break character, each one separating on its own, so a
// carriage return followed by a line feed gives an empty piece between them.
QStringList splitAtEachNewline(const QString& text);

// The trimmed, non-empty lines of a text; a carriage return followed by a line
// feed counts as one break.
QStringList nonEmptyTrimmedLines(const QString& text);

}  // namespace quorbel
