#pragma once

#include <QLatin1StringView>
#include <QStringView>

#include <initializer_list>

namespace quorbel {

// Cheap tests of the text where a pattern's match would begin, asked before
// ICU is (IcuRegex::matchesAtWordStarts). Each is false only where the pattern
// cannot match. A character outside ASCII, which ICU may fold to an ASCII
// letter or read as a digit, always leaves the answer true.

// The text begins with one of the lower-case ASCII prefixes, in any case.
bool beginsWithAnyOf(QStringView from, std::initializer_list<QLatin1StringView> prefixes);

// The text begins with `fewest` to `most` digits and then one of `next`,
// which holds no digit.
bool digitsFollowedBy(QStringView from, qsizetype fewest, qsizetype most, QStringView next);

}  // namespace quorbel
