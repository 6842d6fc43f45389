#include "input/Decorations.h"

#include <algorithm>

namespace quorbel {

namespace {

// Symbol runs read with less confidence than this are taken for pictures.
constexpr float decorationBelow = 0.8f;

// Longest run of symbols taken for an icon; longer runs are rules or text art.
constexpr qsizetype longestIcon = 3;

// Below this confidence a word that mixes symbols into letters is a picture
// read as text (a row of dots as "@e0e@"), not a word.
constexpr float garbledBelow = 0.55f;
constexpr qsizetype longestGarble = 6;

// Symbols that, standing alone, are what the engine makes of common icons (a
// menu's bars, a magnifier, a gear, a divider), however sure it is.
bool isIconLookAlike(const QString& text) {
  static const QString lookAlikes = QStringLiteral("=©®~«»+•·¢§°");
  return text.size() == 1 && lookAlikes.contains(text.front());
}

// Letters, digits and the punctuation of ordinary text.
bool isTextCharacter(QChar c) { return c.isLetterOrNumber() || QStringLiteral(".,:;!?'\"()[]-/&%$#").contains(c); }

}  // namespace

bool isDecoration(const RecognizedWord& word) {
  const bool hasLetterOrDigit =
      std::any_of(word.text.begin(), word.text.end(), [](QChar c) { return c.isLetterOrNumber(); });
  if (!hasLetterOrDigit)
    return word.text.size() <= longestIcon && (word.confidence < decorationBelow || isIconLookAlike(word.text));
  return word.text.size() <= longestGarble && word.confidence < garbledBelow &&
         !std::all_of(word.text.begin(), word.text.end(), isTextCharacter);
}

QList<RecognizedLine> withoutDecorations(const QList<RecognizedLine>& lines) {
  QList<RecognizedLine> kept;
  for (const RecognizedLine& line : lines) {
    RecognizedLine cleaned = line;
    cleaned.words.removeIf(isDecoration);
    if (cleaned.words.isEmpty()) continue;
    if (cleaned.words.size() != line.words.size()) {
      QStringList texts;
      for (const RecognizedWord& word : cleaned.words) texts.append(word.text);
      cleaned.text = texts.join(QLatin1Char(' '));
    }
    kept.append(cleaned);
  }
  return kept;
}

}  // namespace quorbel
