/*
 * Tests htmlToText and the two hand-written scanning steps it relies on. The first test checks
 * that scripts and styles are removed, that blocks and breaks become line ends, that references
 * are decoded once and that whitespace collapses. The second test requires removeScriptsAndStyles
 * and replaceTagsBySpaces to give exactly what the matching ICU regular expressions give on
 * edge-case inputs.
 */
#include "email/HtmlToText.h"

#include "core/IcuRegex.h"

#include "QStringPrinting.h"

#include <gtest/gtest.h>

namespace quorbel {

using namespace Qt::StringLiterals;

namespace {

TEST(HtmlToTextTest, ConvertsBlocksBreaksAndReferences) {
  EXPECT_EQ(htmlToText(u"<p>One</p><p>Two &amp; three</p><script>x()</script>"_s), u"One\nTwo & three"_s);
  EXPECT_EQ(
      htmlToText(u"<STYLE type=x>p{}</style>A<BR/>B<br >C</LI>  D\t\u00a0 E &lt;x&gt; &quot;q&quot; &#39;s&apos;"_s),
      u"A\nB\nC\nD E <x> \"q\" 's'"_s);
  EXPECT_EQ(htmlToText(u"&amp;lt; &eacute; &nbsp;"_s), u"&lt; é"_s);  // decoded once
  // A tag that spans a newline becomes one space, the blank lines collapse, and the heading text
  // starts its own line.
  EXPECT_EQ(htmlToText(u"a<b\nc>d\r\n\r\n<h2>e</H2>f"_s), u"a d\ne\nf"_s);
  // Content that is only whitespace and empty tags gives an empty string.
  EXPECT_EQ(htmlToText(u"  <div> </div>\n\n  "_s), QString());
}

// The hand-written steps give exactly what their regular expressions give.
TEST(HtmlToTextTest, HandScannedStepsMatchTheirPatterns) {
  // Case-insensitive, with dot matching newlines and a lazy body; the back-reference makes the
  // closing tag name the same element as the opening one.
  const auto scripts = IcuRegex::compile(u"(?is)<(script|style)[^>]*>.*?</\\1>"_s);
  const auto tags = IcuRegex::compile(u"(?s)<[^>]+>"_s);
  // The inputs cover unclosed and mismatched elements, nested and stray angle brackets, letters
  // whose case folding is not plain ASCII, and text with no tags.
  const QStringList inputs{
      u"<script>a</script>b<style>c</style>d"_s,
      u"<SCRIPT src=x>a</Script>b"_s,
      u"<script>a</style>b</script>c"_s,
      u"<script>never closed <style>s</style> tail"_s,
      u"<script<script>x</script>"_s,
      u"<scripts>x</scripts></script>y"_s,
      u"<script"_s,
      u"<style>a</style><style>b"_s,
      u"<script>\n</script\n>x</script>"_s,
      u"<<a>>"_s,
      u"<>x<y>"_s,
      u"a < b > c < d"_s,
      u"<ſcript>x</SCRİPT></script>"_s,
      u"<script>a</script><script>b</script>"_s,
      u"text only"_s,
  };
  for (const QString& input : inputs) {
    EXPECT_EQ(removeScriptsAndStyles(input), scripts->replaceAll(input, QString())) << input.toStdString();
    EXPECT_EQ(replaceTagsBySpaces(input), tags->replaceAll(input, u" "_s)) << input.toStdString();
  }
}

}  // namespace
}  // namespace quorbel
