#include "email/CharacterReferences.h"

#include "QStringPrinting.h"

#include <gtest/gtest.h>

namespace quorbel {

using namespace Qt::StringLiterals;

namespace {

TEST(CharacterReferencesTest, DecodesEveryReferenceOnce) {
  const std::pair<QString, QString> cases[] = {
      {u"Caf&eacute; 9:00&ndash;17:00"_s, u"Caf\u00e9 9:00\u201317:00"_s},
      {u"it&#8217;s &#x2019;&#X41;&#65"_s, u"it\u2019s \u2019AA"_s},
      {u"&amp;lt; &amp;amp;"_s, u"&lt; &amp;"_s},  // what a reference gives is not read again
      {u"&AMP; &nbsp;&hellip;&Eacute;"_s, u"& \u00a0\u2026\u00c9"_s},
      {u"&NotEqualTilde;"_s, u"\u2242\u0338"_s},               // two code points
      {u"&#128; &#150; &#x9F;"_s, u"\u20ac \u2013 \u0178"_s},  // C1 references mean Windows-1252
      {u"&#0;&#xD800;&#1114112;&#99999999999999;"_s, u"\ufffd\ufffd\ufffd\ufffd"_s},
      {u"&copy 2026 &eacute"_s, u"\u00a9 2026 \u00e9"_s},  // legacy names without ";"
      {u"?id=1&copy=2&ref=3"_s, u"?id=1&copy=2&ref=3"_s},  // but not before "=" in a query
      {u"&notaname; &; & &# &#x; &#xZ"_s, u"&notaname; &; & &# &#x; &#xZ"_s},
      {u"Fish &chips"_s, u"Fish &chips"_s},
      {u"&"_s, u"&"_s},
      {u"\U0001F600&#x1F600;"_s, u"\U0001F600\U0001F600"_s},
  };
  for (const auto& [input, expected] : cases)
    EXPECT_EQ(decodeCharacterReferences(input), expected) << input.toStdString();
}

}  // namespace
}  // namespace quorbel
