#include "email/HeaderBlock.h"
#include "email/TextDecoding.h"
#include "email/TransferDecoding.h"

#include "QStringPrinting.h"

#include <gtest/gtest.h>

namespace quorbel {

using namespace Qt::StringLiterals;
namespace {

struct TextCase {
  QByteArray bytes;
  QString charset;
  QString expected;
};

TEST(TextDecodingTest, FallsBackFromTheCharsetToUtf8ToLatin1) {
  const QList<TextCase> cases{
      {"Caf\xc3\xa9", "utf-8", u"Café"_s},
      {"Caf\xe9", "utf-8", u"Café"_s},         // invalid UTF-8 becomes Latin-1
      {"Caf\xe9", "ISO_8859-1", u"Café"_s},    // name lower-cased, "_" read as "-"
      {"Caf\xc3\xa9", "latin1", u"CafÃ©"_s},   // a declared Latin-1 is taken at its word
      {"Caf\xc3\xa9", "us-ascii", u"Café"_s},  // not ASCII, so UTF-8
      {"Caf\xe9 \x96 you\x92re", "windows-1252", u"Café – you’re"_s},
      {"\x93hi\x94", "CP1252", u"“hi”"_s},
      {"Caf\xe9", "koi8-u", u"Café"_s},  // unknown name: UTF-8, then Latin-1
      {"Caf\xc3\xa9", "x-unknown", u"Café"_s},
      {QByteArray("\xff\xfe"
                  "C\0a\0f\0\xe9\0",
                  10),
       "utf-16", u"Café"_s},                                    // byte-order mark
      {QByteArray("\0C\0a\0f\0\xe9", 8), "utf-16", u"Café"_s},  // big-endian without one
      {QByteArray("C\0a\0f\0\xe9\0", 8), "UTF-16LE", u"Café"_s},
      {QByteArray("\0C\0a\0f", 6), "utf-16be", u"Caf"_s},
      {QByteArray("\0C\0", 3), "utf-16be", u"\0C\0"_s},         // odd length is no UTF-16
      {QByteArray("\xd8\x00\0a", 4), "utf-16be", u"Ø\0\0a"_s},  // lone surrogate falls to Latin-1
      {"\xed\xa0\x80", "utf-8", u"í\u00a0\u0080"_s},            // an encoded surrogate is no UTF-8
      {"\xc3", "utf-8", u"Ã"_s},                                // nor a cut-off sequence
      {"", "utf-8", u""_s},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(decodeText(c.bytes, c.charset), c.expected)
        << c.bytes.toHex().constData() << " as " << c.charset.toStdString();
  }
}

TEST(QuotedPrintableTest, DecodesEscapesAndSoftBreaksAndKeepsTheRest) {
  const QList<std::pair<QByteArray, QByteArray>> cases{
      {"Hello=\r\nWorld =3D 1=41", "HelloWorld = 1A"},
      {"=G1", "=G1"},
      {"a=\nb", "ab"},
      {"caf=C3=a9", "caf\xc3\xa9"},
      {"end=", "end="},
      {"end=4", "end=4"},
      {"x=\r", "x=\r"},
      // Transport may leave white space or a second carriage return after the '='.
      {"avr=\r\r\nil", "avril"},
      {"a= \t\r\nb", "ab"},
      {"a= b", "a= b"},
      {"trailing   \r\nspace", "trailing   \r\nspace"},
      {"==41", "=A"},
  };
  for (const auto& [encoded, decoded] : cases)
    EXPECT_EQ(decodeQuotedPrintable(encoded), decoded) << encoded.constData();
}

TEST(Base64Test, SkipsForeignCharactersAndRejectsBrokenPadding) {
  EXPECT_EQ(decodeBase64("SGVs\r\nbG8=\n"), QByteArray("Hello"));
  EXPECT_EQ(decodeBase64("S G\tV*s b#G 8 ="), QByteArray("Hello"));
  EXPECT_EQ(decodeBase64("YQ=="), QByteArray("a"));
  EXPECT_EQ(decodeBase64(""), QByteArray());
  for (const char* broken : {"YWJ", "Y===", "YQ=a", "YQ==YQ==", "=", "Y"}) {
    EXPECT_EQ(decodeBase64(broken), std::nullopt) << broken;
  }
}

TEST(TransferDecodingTest, ChoosesByTheTrimmedLowerCasedName) {
  EXPECT_EQ(transferDecode("SGk=", u" Base64 "_s), QByteArray("Hi"));
  EXPECT_EQ(transferDecode("a=3Db", u"Quoted-Printable"_s), QByteArray("a=b"));
  // The body is its own content: used unchanged.
  EXPECT_EQ(transferDecode("a=3Db", u"8bit"_s), std::nullopt);
  EXPECT_EQ(transferDecode("a=3Db", std::nullopt), std::nullopt);
  EXPECT_EQ(transferDecode("SGk", u"base64"_s), std::nullopt);  // undecodable
}

TEST(HeaderValueTest, DecodesEncodedWordsAndKeepsWhatLiesBetween) {
  const QList<std::pair<QString, QString>> cases{
      {u"=?UTF-8?Q?Caf=C3=A9_Tuesday?="_s, u"Café Tuesday"_s},
      {u"=?iso-8859-1?B?Q2Fm6Q==?="_s, u"Café"_s},
      {u"=?UTF-8?Q?Caf=C3=A9?= =?UTF-8?Q?_Tuesday?="_s, u"Café  Tuesday"_s},  // the space between stays
      {u"Re: =?utf-8?b?w6ljb2xl?= opens"_s, u"Re: école opens"_s},
      {u"=?utf-8?B?QQ?="_s, u"=?utf-8?B?QQ?="_s},  // undecodable base64 stays as written
      {u"a =?utf-8?B?###?= b"_s, u"a  b"_s},       // nothing left to decode is empty text
      {u"=?utf-8?X?abc?="_s, u"=?utf-8?X?abc?="_s},
      {u"  plain  "_s, u"plain"_s},
      {u"=?utf-8?q?caf=E9?="_s, u"café"_s},  // not UTF-8 after all: Latin-1
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(decodeHeaderValue(value), expected) << value.toStdString();
  EXPECT_EQ(decodeHeaderValue(std::nullopt), std::nullopt);
}

}  // namespace
}  // namespace quorbel
