/*
 * Two cheap scans of the start of a text. Each reads ASCII digits and letters by hand, and each
 * answers true as soon as it meets a unit outside ASCII.
 */
#include "analysis/MatchStartTests.h"

#include <algorithm>

namespace quorbel {

bool beginsWithAnyOf(QStringView from, std::initializer_list<QLatin1StringView> prefixes) {
  return std::ranges::any_of(prefixes, [from](QLatin1StringView prefix) {
    for (qsizetype index = 0; index < prefix.size(); ++index) {
      if (index == from.size()) return false;
      const char16_t unit = from[index].unicode();
      if (unit >= 128) return true;
      // Only the text is lowered, so the prefixes must already be lower case: "WWW" passes for
      // prefix "www".
      const char16_t lower = unit >= u'A' && unit <= u'Z' ? unit + (u'a' - u'A') : unit;
      if (lower != static_cast<char16_t>(prefix[index].unicode())) return false;
    }
    return true;
  });
}

bool digitsFollowedBy(QStringView from, qsizetype fewest, qsizetype most, QStringView next) {
  qsizetype digits = 0;
  // The loop may read one digit past `most`, so a longer run shows as digits > most: with most 2,
  // "123:" counts 3 and is refused.
  while (digits < from.size() && digits <= most) {
    const char16_t unit = from[digits].unicode();
    if (unit >= 128) return true;
    if (unit < u'0' || unit > u'9') break;
    ++digits;
  }
  // More digits than `most`: fewer of them are followed by a digit, never by one of `next`.
  if (digits < fewest || digits > most || digits == from.size()) return false;
  return next.contains(from[digits]);
}

}  // namespace quorbel
