#pragma once

#include "core/OCRDocument.h"

#include <QList>
#include <QString>

#include <optional>

namespace quorbel {

// The first title-like line of a document, joined with up to two following
// lines that continue it in title case, after the excluded texts (the date's
// matched text, the location, the link) have been cut out of the lines.
// "Untitled Event" when no line qualifies; never empty.
QString selectTitle(const QList<OCRLine>& lines, const QList<std::optional<QString>>& excludedTexts);

// A line that cannot be a title: a date or time, an address, a label such as
// "from:" or a generic heading such as "agenda".
bool isNonTitleLine(const QString& text);

// Digits without letters, or a text that is or begins with "am", "pm", "today", "tomorrow".
bool isDateFragment(const QString& text);

// Leading street number and a street word.
bool isAddressLike(const QString& text);

// A line that carries on a title wrapped over several lines: mostly capitalised words.
bool isTitleContinuation(const QString& text);

}  // namespace quorbel
