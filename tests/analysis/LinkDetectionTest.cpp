#include "analysis/DataDetector.h"

#include <gtest/gtest.h>

namespace quorbel {
namespace {

// Only the detector's own links: no dates or addresses can hide one, and the
// web-link pattern pass adds nothing.
TEST(LinkDetectionTest, GivesTheDetectorsLinksAlone) {
  const QString text = QStringLiteral(
      "Friday 12:00 at 1 Main Street, see www.example.com/agenda or mail ann@example.com "
      "<a href=\"https://meet.example.com/x\">join</a>");
  const QList<QUrl> links = DataDetector().detectLinks(text);
  EXPECT_EQ(links, (QList<QUrl>{QUrl(QStringLiteral("http://www.example.com/agenda")),
                                QUrl(QStringLiteral("mailto:ann@example.com")),
                                QUrl(QStringLiteral("https://meet.example.com/x"))}));
}

}  // namespace
}  // namespace quorbel
