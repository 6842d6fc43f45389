#pragma once

#include "input/TesseractEngine.h"

#include <QList>
#include <QString>

#include <optional>

namespace quorbel {

// The language a page is written in when it is not English: several of the
// small words that only French or only German text is full of ("vous", "les",
// "und", "Uhr"), as the English model reads them, accents or not.
std::optional<TesseractEngine::Language> otherLanguageOf(const QList<RecognizedLine>& lines);

// The second reading of a line, by the model of its language, when it only
// adds what the English model cannot read: accented letters, ß, guillemets and
// other signs beyond ASCII in place of or beside the first reading's
// characters, and spaces. No letter, digit or punctuation of the first reading
// is changed into another of them and no digit is changed or dropped, so the other
// model's misreadings cannot spoil a date, a time or a link; otherwise the
// first reading.
QString withLettersOfOtherLanguage(const QString& english, const QString& other);

}  // namespace quorbel
