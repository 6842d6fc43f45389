/*
 * Checks appendPatternLinks, which finds web links in free text and appends them to a given list.
 * Results are compared as QUrl lists, printed readably on failure by the QtPrinters.h overloads.
 */
#include "QtPrinters.h"
#include "analysis/PatternLinks.h"

#include <gtest/gtest.h>

namespace quorbel {
namespace {

QUrl url(const char* text) { return QUrl(QString::fromUtf8(text)); }

TEST(PatternLinksTest, TrimsPunctuationAroundLinksInRunningText) {
  // The brackets, quotes and full stop around each link stay out of the URL.
  EXPECT_EQ(appendPatternLinks(QStringLiteral("Agenda (https://example.com/a), then \"https://example.com/b\"."), {}),
            QList<QUrl>({url("https://example.com/a"), url("https://example.com/b")}));
}

TEST(PatternLinksTest, AddsOnlyLinksNotHeldYetAndKeepsTheGivenOnes) {
  const QList<QUrl> given{url("https://example.com/b"), url("mailto:a@example.com"), url("https://example.com/b")};
  const QString text = QStringLiteral("https://example.com/a https://example.com/b https://example.com/a");
  // The given list comes back unchanged, its duplicate included. Each new link is appended once,
  // in first-seen order. b is not added again because it is already held.
  EXPECT_EQ(appendPatternLinks(text, given), QList<QUrl>({url("https://example.com/b"), url("mailto:a@example.com"),
                                                          url("https://example.com/b"), url("https://example.com/a")}));
}

TEST(PatternLinksTest, AcceptsOnlyWebSchemesInAnyLetterCase) {
  EXPECT_EQ(appendPatternLinks(QStringLiteral("write to a@example.com or ftp://example.com/f"), {}), QList<QUrl>());
  // QUrl lowercases the scheme and the host but keeps the path's case. The trailing exclamation
  // mark is trimmed.
  EXPECT_EQ(appendPatternLinks(QStringLiteral("SEE HTTPS://EXAMPLE.COM/DOCS!"), {}),
            QList<QUrl>({url("https://example.com/DOCS")}));
}

}  // namespace
}  // namespace quorbel
