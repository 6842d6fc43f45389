#pragma once

#include "input/TesseractEngine.h"

#include <QList>
#include <QString>

namespace quorbel {

// A number or time whose digits the engine read as look-alike letters ("1O:3O",
// "10-1lam") with those digits restored: only a word made of digits, their
// look-alikes (O o l I |) and the separators of numbers and times, with an
// optional am or pm, where each group of look-alikes stands beside a real
// digit. Any other word comes back as it is.
QString repairedNumeral(const QString& word);

// The lines with their numerals repaired and a lone bar before a lower-case
// word read as the pronoun it stands for ("| will" is "I will"); a bar between
// capitalised words ("Events | Tickets") is a separator and stays. Links are
// left to LinkRepair. Words are the runs between spaces of each line's text.
QList<RecognizedLine> withRepairedWords(const QList<RecognizedLine>& lines);

}  // namespace quorbel
