#pragma once

#include <QString>

namespace quorbel {

// Unicode character properties, for one code point or one user-perceived
// character (a grapheme cluster given as text).

// Letters are general categories L and M, so combining marks stay inside words.
bool isLetter(char32_t codePoint);
// General category N.
bool isNumber(char32_t codePoint);
// General category Nd.
bool isDecimalDigit(char32_t codePoint);
// Cased, and its full upper-case mapping is itself.
bool isUppercaseCharacter(const QString& character);

bool containsLetter(const QString& text);
bool containsDecimalDigit(const QString& text);

}  // namespace quorbel
