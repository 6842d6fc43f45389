#include "email/CharacterReferences.h"

#include "email/NamedCharacterReferences.h"

#include <algorithm>
#include <array>
#include <optional>

namespace quorbel {

namespace {

constexpr char32_t replacementCharacter = 0xFFFD;
constexpr char32_t largestCodePoint = 0x10FFFF;

// What browsers make of references to the C1 controls 0x80 to 0x9F: the
// characters Windows-1252 puts there, which is what the writer meant.
constexpr std::array<char16_t, 32> windows1252C1{0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool isAsciiAlphanumeric(QChar c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

std::optional<int> digitValue(QChar c, int base) {
  if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
  if (base == 16 && c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
  if (base == 16 && c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
  return std::nullopt;
}

char32_t numericCharacter(char32_t value) {
  if (value == 0 || value > largestCodePoint || (value >= 0xD800 && value <= 0xDFFF)) return replacementCharacter;
  if (value >= 0x80 && value <= 0x9F) return windows1252C1[value - 0x80];
  return value;
}

void appendCodePoint(QString& out, char32_t point) {
  const char32_t points[1] = {point};
  out.append(QString::fromUcs4(points, 1));
}

const NamedCharacterReference* findNamed(QStringView name) {
  const auto table = namedCharacterReferences();
  const auto found = std::ranges::lower_bound(table, name, {}, [](const NamedCharacterReference& reference) {
    return QStringView(reference.name.data(), qsizetype(reference.name.size()));
  });
  if (found == table.end() || QStringView(found->name.data(), qsizetype(found->name.size())) != name) return nullptr;
  return &*found;
}

// A reference starting at `at` (the "&"): the characters it stands for and its
// length, or nothing when the text there is no reference.
struct DecodedReference {
  QString characters;
  qsizetype length = 0;
};

std::optional<DecodedReference> numericReference(QStringView text, qsizetype at) {
  qsizetype position = at + 2;  // after "&#"
  int base = 10;
  if (position < text.size() && (text[position] == u'x' || text[position] == u'X')) {
    base = 16;
    ++position;
  }
  const qsizetype digitsStart = position;
  char32_t value = 0;
  for (; position < text.size(); ++position) {
    const std::optional<int> digit = digitValue(text[position], base);
    if (!digit) break;
    // Past the largest code point the value only has to stay too large.
    value = std::min<char32_t>(value * base + *digit, largestCodePoint + 1);
  }
  if (position == digitsStart) return std::nullopt;
  if (position < text.size() && text[position] == u';') ++position;
  QString characters;
  appendCodePoint(characters, numericCharacter(value));
  return DecodedReference{characters, position - at};
}

std::optional<DecodedReference> namedReference(QStringView text, qsizetype at) {
  qsizetype end = at + 1;
  while (end < text.size() && isAsciiAlphanumeric(text[end])) ++end;
  if (end == at + 1) return std::nullopt;
  const bool closed = end < text.size() && text[end] == u';';
  const NamedCharacterReference* reference = nullptr;
  if (closed) reference = findNamed(text.sliced(at + 1, end + 1 - (at + 1)));
  if (reference) {
    ++end;
  } else {
    // A legacy name without ";" counts unless "=" follows, as in "?a=1&copy=2".
    if (end < text.size() && text[end] == u'=') return std::nullopt;
    reference = findNamed(text.sliced(at + 1, end - (at + 1)));
    if (!reference) return std::nullopt;
  }
  QString characters;
  appendCodePoint(characters, reference->first);
  if (reference->second != 0) appendCodePoint(characters, reference->second);
  return DecodedReference{characters, end - at};
}

}  // namespace

QString decodeCharacterReferences(QStringView text) {
  QString result;
  result.reserve(text.size());
  qsizetype copiedUpTo = 0;
  for (qsizetype at = text.indexOf(u'&'); at >= 0; at = text.indexOf(u'&', at + 1)) {
    const bool numeric = at + 1 < text.size() && text[at + 1] == u'#';
    const std::optional<DecodedReference> reference = numeric ? numericReference(text, at) : namedReference(text, at);
    if (!reference) continue;
    result.append(text.sliced(copiedUpTo, at - copiedUpTo)).append(reference->characters);
    copiedUpTo = at + reference->length;
    at = copiedUpTo - 1;
  }
  return result.append(text.sliced(copiedUpTo));
}

namespace {

// About what the decoded pieces hold at most, unless a run without white space is longer.
constexpr qsizetype decodedPieceLength = 64 * 1024;

bool isAsciiWhiteSpace(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f'; }

// Where a piece of `text` may end: after its last white space within the
// first decodedPieceLength characters, else after the first one beyond.
std::optional<qsizetype> pieceEnd(QStringView text) {
  for (qsizetype at = std::min(text.size(), decodedPieceLength); at > 0; --at) {
    if (isAsciiWhiteSpace(text[at - 1])) return at;
  }
  for (qsizetype at = decodedPieceLength; at < text.size(); ++at) {
    if (isAsciiWhiteSpace(text[at])) return at + 1;
  }
  return std::nullopt;
}

}  // namespace

void CharacterReferenceDecoder::append(QStringView part) {
  if (!pending_.isEmpty()) {
    // The held run ends at the part's first white space.
    const auto space = std::ranges::find_if(part, isAsciiWhiteSpace);
    if (space == part.end()) {
      pending_.append(part);
      return;
    }
    const qsizetype end = space - part.begin() + 1;
    pending_.append(part.first(end));
    decode(std::exchange(pending_, QString()));
    part = part.sliced(end);
  }
  while (!part.isEmpty()) {
    const std::optional<qsizetype> end = pieceEnd(part);
    if (!end) {
      pending_ = part.toString();
      return;
    }
    decode(part.first(*end));
    part = part.sliced(*end);
  }
}

void CharacterReferenceDecoder::finish() {
  if (!pending_.isEmpty()) decode(std::exchange(pending_, QString()));
}

void CharacterReferenceDecoder::decode(QStringView text) { output_(decodeCharacterReferences(text)); }

}  // namespace quorbel
