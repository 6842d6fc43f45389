#include "app/ReviewWindowPresenter.h"
#include "app/SourcePreviewRenderer.h"
#include "calendar/CalendarService.h"
#include "calendar/ICSExporter.h"
#include "calendar/VdirStore.h"
#include "calendar/XdgOpener.h"
#include "core/TimeZones.h"
#include "review/EventReviewViewModel.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace quorbel {
namespace {

// The windows need an application; this one lives for the whole test program.
QApplication& application() {
  static int argc = 1;
  static char name[] = "quorbel_app_tests";
  static char* argv[] = {name, nullptr};
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Never destroyed: taking it down after main() returns would outlive the
  // platform it runs on.
  static auto* instance = new QApplication(argc, argv);
  return *instance;
}

TEST(ReviewWindowPlacement, SizeFromTheVisibleAreaWithinItsBounds) {
  struct Case {
    QRect visible;
    QSize size;
  };
  const QList<Case> cases = {
      {QRect(0, 25, 1440, 875), QSize(605, 648)},  // 0.42 and 0.74 of the area
      {QRect(0, 0, 1280, 760), QSize(560, 640)},   // raised to the lower bounds
      {QRect(0, 0, 2560, 1400), QSize(680, 820)},  // lowered to the upper bounds
  };
  for (const Case& c : cases) EXPECT_EQ(initialReviewWindowSize(c.visible), c.size) << c.visible.width();
}

TEST(ReviewWindowPlacement, CentredAndKeptInsideWithAMargin) {
  EXPECT_EQ(reviewWindowPlacement(QRect(0, 25, 1440, 875), QSize(605, 648)), QRect(417, 138, 605, 648));
  // Wider than the placed maximum: 700.
  EXPECT_EQ(reviewWindowPlacement(QRect(0, 0, 2000, 1000), QSize(900, 600)).width(), 700);
  // Too small an area: the window shrinks to it less 40 and keeps 20 on every side.
  EXPECT_EQ(reviewWindowPlacement(QRect(100, 50, 500, 560), QSize(560, 640)), QRect(120, 70, 460, 520));
}

std::unique_ptr<EventReviewViewModel> reviewOf(const QString& title, const QString& calendars) {
  EventDraft draft = blankDraft(QString(), systemTimeZoneIdentifier());
  draft.title = title;
  auto service = std::make_shared<CalendarService>(std::make_shared<VdirStore>(calendars),
                                                   std::make_shared<ICSExporter>(), std::make_shared<XdgOpener>());
  return std::make_unique<EventReviewViewModel>(QImage(), OCRDocument{}, draft, service);
}

TEST(ReviewWindowPresenter, KeepsEachWindowUntilItCloses) {
  application();
  const QTemporaryDir home;
  ReviewWindowPresenter presenter;
  presenter.present(reviewOf(QStringLiteral("First"), home.filePath(QStringLiteral("calendars"))));
  presenter.present(reviewOf(QStringLiteral("Second"), home.filePath(QStringLiteral("calendars"))));
  ASSERT_EQ(presenter.controllers().size(), 2);
  QWidget* first = presenter.controllers()[0]->window();
  QWidget* second = presenter.controllers()[1]->window();
  EXPECT_EQ(first->windowTitle(), QStringLiteral("Review Event"));
  EXPECT_TRUE(first->isVisible() && second->isVisible());
  EXPECT_GE(first->minimumWidth(), 520);

  const QPointer<QWidget> closing(first);
  first->close();
  ASSERT_EQ(presenter.controllers().size(), 1);
  EXPECT_EQ(presenter.controllers()[0]->window(), second);
  ASSERT_TRUE(QTest::qWaitFor([&] { return closing.isNull(); }, 5'000));

  // Escape closes a window too.
  QTest::keyClick(second->focusWidget() ? second->focusWidget() : second, Qt::Key_Escape);
  EXPECT_TRUE(presenter.controllers().isEmpty());
}

TEST(SourcePreviewRenderer, BodyLinesAreTheFirstSevenNonBlankOnesUntrimmed) {
  const QString body = QStringLiteral("one\n\n  two\n \t\nthree\nfour\r\nfive\nsix\nseven\neight\nnine");
  EXPECT_EQ(
      previewBodyLines(body),
      (QStringList{QStringLiteral("one"), QStringLiteral("  two"), QStringLiteral("three"), QStringLiteral("four"),
                   QStringLiteral("five"), QStringLiteral("six"), QStringLiteral("seven")}));
}

TEST(SourcePreviewRenderer, DrawsACardOfTheRequestedSize) {
  application();
  const QImage text = renderTextPreview(QStringLiteral("Selected Text"), std::nullopt,
                                        QStringLiteral("Team sync\nThursday 3pm"), QSize(720, 360));
  EXPECT_EQ(text.deviceIndependentSize(), QSizeF(720, 360));
  // The card differs from the window background around it, and text was drawn on it.
  const QColor outside = text.pixelColor(5, 5);
  const QColor card = text.pixelColor(40, 300);
  EXPECT_NE(outside, card);
  bool drawn = false;
  for (int x = 50; x < 400 && !drawn; ++x) drawn = text.pixelColor(x, 70) != card;
  EXPECT_TRUE(drawn);

  const QImage email = renderEmailPreview(QString(), QStringLiteral("   "), std::nullopt, QString(), QSize(720, 360));
  EXPECT_EQ(email.deviceIndependentSize(), QSizeF(720, 360));
}

}  // namespace
}  // namespace quorbel
