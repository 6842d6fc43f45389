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

// A long text with references next to every kind of cut: at white space, in
// runs far longer than a piece, and split between the parts it arrives in.
QString longTextWithReferences() {
  QString text;
  for (int row = 0; text.size() < 200'000; ++row) {
    text += u"Row %1: caf&eacute;&nbsp;&amp;lt; &#8217;s &copy 2026 ?a=1&copy=2 &#x1F600;\t&\n"_s.arg(row);
    if (row == 500) text += QString(70'000, u'a') + u"&eacute;&#65;"_s + QString(1000, u'b') + u"\r\n"_s;
  }
  return text + u"&eacute"_s;
}

TEST(CharacterReferencesTest, DecodingInPartsGivesTheDecodingOfTheWhole) {
  const QString text = longTextWithReferences();
  const QString whole = decodeCharacterReferences(text);
  for (const qsizetype partLength : {qsizetype(1), qsizetype(7), qsizetype(4093), qsizetype(100'000), text.size()}) {
    QString joined;
    qsizetype longestPiece = 0;
    CharacterReferenceDecoder decoder([&](QStringView piece) {
      joined += piece;
      longestPiece = std::max(longestPiece, piece.size());
    });
    for (qsizetype at = 0; at < text.size(); at += partLength)
      decoder.append(QStringView(text).sliced(at).first(std::min(partLength, text.size() - at)));
    decoder.finish();
    EXPECT_EQ(joined, whole) << "parts of " << partLength;
    // Only the run without white space makes a piece longer than 64 K.
    EXPECT_LT(longestPiece, 72'000) << "parts of " << partLength;
  }
  // Every place a short text can be cut into two parts.
  const QString shortText = u"a&amp;b &#x41;c&copy=2 &eacute&notit;"_s;
  for (qsizetype cut = 0; cut <= shortText.size(); ++cut) {
    QString joined;
    CharacterReferenceDecoder decoder([&](QStringView piece) { joined += piece; });
    decoder.append(QStringView(shortText).first(cut));
    decoder.append(QStringView(shortText).sliced(cut));
    decoder.finish();
    EXPECT_EQ(joined, decodeCharacterReferences(shortText)) << "cut at " << cut;
  }
}

}  // namespace
}  // namespace quorbel
