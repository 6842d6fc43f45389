#include "ScreenshotSet.h"
#include "input/OCRService.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdio>

namespace quorbel {
namespace {

TEST(ScreenshotSetTest, EditDistanceCountsEachChangedCharacter) {
  EXPECT_EQ(editDistance("", ""), 0);
  EXPECT_EQ(editDistance("meet", ""), 4);
  EXPECT_EQ(editDistance("/l/", "/I/"), 1);
  EXPECT_EQ(editDistance("9:30 PM", "930PM"), 2);
  EXPECT_EQ(editDistance("kitten", "sitting"), 3);
  EXPECT_EQ(withCollapsedWhiteSpace(" Sat 7 Dec,\n19:30  at "), "Sat 7 Dec, 19:30 at");
}

// The rendered invitations read with at least 98% of their characters right,
// and every date, time and link on them exactly.
TEST(ScreenshotAccuracyTest, InvitationScreenshotsReadAccurately) {
  const QList<Screenshot> set = screenshotSet(QStringLiteral(QUORBEL_TEST_DATA_DIR "/screenshots"));
  ASSERT_GE(set.size(), 12);

  OCRService service;
  QList<QFuture<OCRResult>> futures;
  for (const Screenshot& screenshot : set) futures.append(service.recognizeText(QImage(screenshot.imagePath)));

  qsizetype characters = 0;
  qsizetype errors = 0;
  for (qsizetype i = 0; i < set.size(); ++i) {
    const OCRResult result = futures[i].result();
    ASSERT_TRUE(result.has_value()) << set[i].name.toStdString();
    const ReadingScore score = scoreReading(set[i], result->rawText);
    characters += score.characters;
    errors += score.errors;
    std::printf("%-30s %3lld of %4lld characters wrong\n", qPrintable(set[i].name),
                static_cast<long long>(score.errors), static_cast<long long>(score.characters));
    EXPECT_TRUE(score.missedExactTexts.isEmpty())
        << set[i].name.toStdString() << " missed: " << score.missedExactTexts.join(" | ").toStdString() << "\nread:\n"
        << result->rawText.toStdString();
  }
  const double accuracy = 1.0 - static_cast<double>(errors) / static_cast<double>(characters);
  std::printf("character accuracy %.4f (%lld of %lld wrong)\n", accuracy, static_cast<long long>(errors),
              static_cast<long long>(characters));
  EXPECT_GE(accuracy, 0.98);
}

}  // namespace
}  // namespace quorbel
