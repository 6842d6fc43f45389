/*
 * Tests the three steps that break a raw message apart: splitHeaderBlock, parseHeaderParameters
 * and forEachMultipart. splitHeaderBlock unfolds continuation lines, lowercases field names, keeps
 * the last of repeated fields and returns the bytes after the first blank line untouched.
 * parseHeaderParameters lowercases the main value and the parameter names and unquotes the values.
 * forEachMultipart reports each part found between delimiter lines, with every line end normalized
 * to CR LF.
 */
#include "email/HeaderBlock.h"
#include "email/HeaderParameters.h"
#include "email/MultipartSplitting.h"

#include "QStringPrinting.h"

#include <gtest/gtest.h>

namespace quorbel {

using namespace Qt::StringLiterals;
namespace {

// The folded line is joined with a single space, and the line without a colon is dropped. The name
// is cut at the colon without trimming, and an empty value is kept as an empty string. Only the
// first blank line ends the header, so the body keeps its own blank lines.
TEST(HeaderBlockTest, UnfoldsFieldsAndKeepsTheLastOfTwo) {
  const HeaderBlock block = splitHeaderBlock(
      "Subject: Team\r\n\tmeeting\r\nX-Tag: one\r\nX-TAG: two\r\nNo colon here\r\nFrom : spaced\r\n"
      "Empty:\r\n\r\nbody\r\n\r\nmore");
  EXPECT_EQ(block.fields.value(u"subject"_s), u"Team meeting"_s);
  EXPECT_EQ(block.fields.value(u"x-tag"_s), u"two"_s);
  EXPECT_EQ(block.fields.value(u"from "_s), u"spaced"_s);  // the name keeps its space
  EXPECT_FALSE(block.fields.contains(u"from"_s));
  EXPECT_EQ(block.fields.value(u"empty"_s, u"missing"_s), QString());
  // The four fields are subject, x-tag, "from " and empty; the line with no colon adds nothing.
  EXPECT_EQ(block.fields.size(), 4);
  EXPECT_EQ(block.body, QByteArray("body\r\n\r\nmore"));
}

TEST(HeaderBlockTest, TakesTheSeparatorsInTheirOrderNotByPosition) {
  // CR LF CR LF wins even when LF LF comes first.
  const HeaderBlock crlf = splitHeaderBlock("A: 1\n\nB: 2\r\n\r\nbody");
  EXPECT_EQ(crlf.fields.value(u"a"_s), u"1"_s);
  EXPECT_EQ(crlf.fields.value(u"b"_s), u"2"_s);
  EXPECT_EQ(crlf.body, QByteArray("body"));

  // With only lone CRs as line ends, a CR CR pair ends the header.
  const HeaderBlock cr = splitHeaderBlock("A: 1\rB: 2\r\rbody");
  EXPECT_EQ(cr.fields.size(), 2);
  EXPECT_EQ(cr.body, QByteArray("body"));

  // Without any blank line there is no header at all, and every byte is body.
  const HeaderBlock none = splitHeaderBlock("A: 1\r\nbody");
  EXPECT_TRUE(none.fields.isEmpty());
  EXPECT_EQ(none.body, QByteArray("A: 1\r\nbody"));
}

TEST(HeaderBlockTest, BodyKeepsItsBytesWhateverTheHeaderEncoding) {
  // The lone 0xE9 byte in the header is decoded as é, while the body's mixed bytes come back
  // unchanged.
  const HeaderBlock block = splitHeaderBlock("Subject: caf\xe9\n\nna\xefve \xc3\xa9");
  EXPECT_EQ(block.fields.value(u"subject"_s), u"café"_s);
  EXPECT_EQ(block.body, QByteArray("na\xefve \xc3\xa9"));
}

TEST(HeaderParametersTest, SplitsOutsideQuotesAndUnquotesValues) {
  // Semicolons inside quotes do not split, names and the main value are lowercased, and a trailing
  // semicolon adds nothing.
  const HeaderParameters disposition = parseHeaderParameters(u"Attachment; FileName=\"a;b.png\"; size=73;"_s);
  EXPECT_EQ(disposition.value, u"attachment"_s);
  EXPECT_EQ(disposition.parameters.value(u"filename"_s), u"a;b.png"_s);
  EXPECT_EQ(disposition.parameters.value(u"size"_s), u"73"_s);

  const HeaderParameters type = parseHeaderParameters(
      u" Text/HTML ; charset = \"UTF-8\" ; flag; name=\"\"; q=\"; boundary=x=y; charset=us-ascii"_s);
  EXPECT_EQ(type.value, u"text/html"_s);
  EXPECT_EQ(type.parameters.value(u"charset"_s), u"UTF-8"_s);  // a quote opened in q= swallows the rest
  // An empty quoted value is stored as an empty string rather than left out.
  EXPECT_EQ(type.parameters.value(u"name"_s, u"missing"_s), QString());
  EXPECT_EQ(type.parameters.value(u"q"_s), u"\"; boundary=x=y; charset=us-ascii"_s);
  // A parameter without = is dropped.
  EXPECT_FALSE(type.parameters.contains(u"flag"_s));

  // Only the first = separates a name from its value.
  EXPECT_EQ(parseHeaderParameters(u"multipart/mixed; boundary=a=b"_s).parameters.value(u"boundary"_s), u"a=b"_s);
  EXPECT_EQ(parseHeaderParameters(QString()).value, QString());
}

// Copies each view the callback receives into an owned byte array, so the list keeps its bytes
// after the call.
QList<QByteArray> splitMultipart(QByteArrayView body, const QString& boundary) {
  QList<QByteArray> parts;
  forEachMultipart(body, boundary, [&parts](QByteArrayView part) { parts.append(part.toByteArray()); });
  return parts;
}

// A delimiter must fill its line exactly. Lone CR and lone LF both end lines. The preamble and the
// text after the closing line are not reported.
TEST(MultipartSplittingTest, EmitsPartsBetweenExactDelimiters) {
  const QByteArray body = "preamble\n--b\nA: 1\n\none\r\n--b \nstill one\r--b\ntwo\n--b--\nepilogue\n--b\nthree\n--b--";
  const QList<QByteArray> parts = splitMultipart(body, u"b"_s);
  ASSERT_EQ(parts.size(), 3);
  EXPECT_EQ(parts[0], QByteArray("A: 1\r\n\r\none\r\n--b \r\nstill one"));  // trailing spaces: no delimiter
  EXPECT_EQ(parts[1], QByteArray("two"));
  EXPECT_EQ(parts[2], QByteArray("three"));  // a delimiter after the closing line starts parts again
}

TEST(MultipartSplittingTest, MakesEveryLineEndCrLf) {
  EXPECT_EQ(splitMultipart("--b\na\rb\n\rc\r\nd\n--b--", u"b"_s), QList<QByteArray>{"a\r\nb\r\n\r\nc\r\nd"});
}

// A part that no later delimiter line follows is not reported, and closing lines alone produce no
// parts.
TEST(MultipartSplittingTest, LosesAPartThatNothingCloses) {
  EXPECT_EQ(splitMultipart("--b\none\n--b\ntwo\n", u"b"_s), QList<QByteArray>{"one"});
  EXPECT_TRUE(splitMultipart("--b--\n--b--\n", u"b"_s).isEmpty());
  EXPECT_EQ(splitMultipart("--b\n\n--b--", u"b"_s), QList<QByteArray>{""});  // an empty line is a part
}

}  // namespace
}  // namespace quorbel
