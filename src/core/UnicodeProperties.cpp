/*
 * Answers Unicode category and case questions through ICU: single code points are tested against
 * general-category masks, and the text-wide checks decode UTF-16 to code points and stop at the
 * first match.
 */
#include "core/UnicodeProperties.h"

#include <QList>

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace quorbel {

namespace {

template <typename Predicate>
bool anyCodePoint(const QString& text, Predicate predicate) {
  // toUcs4 joins each surrogate pair into one code point, and empty text returns false.
  for (const uint codePoint : text.toUcs4()) {
    if (predicate(codePoint)) return true;
  }
  return false;
}

}  // namespace

bool isLetter(char32_t codePoint) {
  return (U_GET_GC_MASK(static_cast<UChar32>(codePoint)) & (U_GC_L_MASK | U_GC_M_MASK)) != 0;
}

bool isNumber(char32_t codePoint) { return (U_GET_GC_MASK(static_cast<UChar32>(codePoint)) & U_GC_N_MASK) != 0; }

bool isDecimalDigit(char32_t codePoint) {
  return u_charType(static_cast<UChar32>(codePoint)) == U_DECIMAL_DIGIT_NUMBER;
}

bool isUppercaseCharacter(const QString& character) {
  const bool cased =
      anyCodePoint(character, [](char32_t c) { return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_CASED); });
  // Digits and punctuation have no case, so they never count as upper-case.
  if (!cased) return false;
  icu::UnicodeString upper(reinterpret_cast<const char16_t*>(character.constData()),
                           static_cast<int32_t>(character.size()));
  // The root locale applies no language-specific rules, and full mapping can lengthen the text:
  // "ß" becomes "SS", so it compares unequal and is not upper-case.
  upper.toUpper(icu::Locale::getRoot());
  return QStringView(reinterpret_cast<const QChar*>(upper.getBuffer()), upper.length()) == character;
}

bool containsLetter(const QString& text) { return anyCodePoint(text, isLetter); }

bool containsDecimalDigit(const QString& text) { return anyCodePoint(text, isDecimalDigit); }

}  // namespace quorbel
