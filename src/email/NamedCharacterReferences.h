#pragma once

#include <span>
#include <string_view>

namespace quorbel {

// One HTML named character reference: its name without the "&" (with the ";"
// where the name has one; the legacy names also appear without it) and the one
// or two code points it stands for (second is 0 when there is one).
struct NamedCharacterReference {
  std::u16string_view name;
  char32_t first;
  char32_t second;
};

// Every named reference of HTML, sorted by name.
std::span<const NamedCharacterReference> namedCharacterReferences();

}  // namespace quorbel
