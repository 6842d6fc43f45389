#include "core/EventLink.h"

#include <gtest/gtest.h>

namespace quorbel {
namespace {

TEST(EventLinkTest, KeepsTheSourcesSpellingOfPercentEscapes) {
  struct Case {
    const char* link;
    const char* text;
    const char* written;
  };
  const Case cases[] = {
      // Lower-case escapes, as meeting invitations write them, stay lower case.
      {"https://teams.example.com/l/19%3ameeting%40thread.v2/0?context=%7b%22Tid%22%3a%22ab%22%7d",
       "Join: https://teams.example.com/l/19%3ameeting%40thread.v2/0?context=%7b%22Tid%22%3a%22ab%22%7d now",
       "https://teams.example.com/l/19%3ameeting%40thread.v2/0?context=%7b%22Tid%22%3a%22ab%22%7d"},
      // Mixed case within one link.
      {"https://x.example/a%2fb%2Fc", "see https://x.example/a%2fb%2Fc", "https://x.example/a%2fb%2Fc"},
      // Letters outside escapes differ: the text holds some other link.
      {"https://x.example/Path%3a", "https://x.example/path%3a", "https://x.example/Path%3A"},
      // The second spelling is the link; the first differs outside its escapes.
      {"https://x.example/A%3a", "https://x.example/a%3a https://x.example/A%3a", "https://x.example/A%3a"},
      // Not in the text at all (a scheme the detector added): as QUrl writes it.
      {"https://x.example/a%3a", "x.example/a%3a", "https://x.example/a%3A"},
      {"https://x.example/plain", "", "https://x.example/plain"},
  };
  for (const Case& c : cases) {
    const QUrl url(QString::fromUtf8(c.link));
    EXPECT_EQ(writtenLink(url, QString::fromUtf8(c.text)).text, QString::fromUtf8(c.written)) << c.link;
  }
}

TEST(EventLinkTest, ALinkMadeFromAUrlReadsBackAsThatUrl) {
  const QUrl url(QStringLiteral("https://x.example/a%3a?b=%7b"));
  EXPECT_EQ(EventLink(url).url(), url);
  EXPECT_EQ(EventLink(QStringLiteral("https://x.example/a%3a?b=%7b")).url(), url);
  EXPECT_NE(EventLink(QStringLiteral("https://x.example/a%3a")), EventLink(QStringLiteral("https://x.example/a%3A")));
}

}  // namespace
}  // namespace quorbel
