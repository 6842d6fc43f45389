/*
 * Checks that a title wider than the label is shown cut with a trailing ellipsis that fits the
 * contents rect, while text, tooltip and accessible name keep the full title.
 */
#include "review/ElidedLabel.h"

#include <gtest/gtest.h>

namespace quorbel {
namespace {

TEST(ElidedLabel, ATextTooWideEndsInAnEllipsisAndKeepsTheWholeTextForReaders) {
  const QString title = QStringLiteral("Quarterly planning with the platform, design and research teams");
  ElidedLabel label(title);
  label.resize(label.fontMetrics().horizontalAdvance(title) / 2, 20);

  const QString shown = label.shownText();
  EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
  EXPECT_LE(label.fontMetrics().horizontalAdvance(shown), label.contentsRect().width());
  EXPECT_EQ(label.text(), title);
  EXPECT_EQ(label.toolTip(), title);
  EXPECT_EQ(label.accessibleName(), title);

  // Ten pixels past the full width let the whole title show again.
  label.resize(label.fontMetrics().horizontalAdvance(title) + 10, 20);
  EXPECT_EQ(label.shownText(), title);
}

}  // namespace
}  // namespace quorbel
