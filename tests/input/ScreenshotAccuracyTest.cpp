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

// The screenshots of the folder read with at least the given share of their
// characters right, and at least the given share of the dates, times and links
// in their exact lists exactly.
void expectAccurateReading(const QList<Screenshot>& set, qsizetype smallestSet, double accuracyShare,
                           double exactShare) {
  ASSERT_GE(set.size(), smallestSet);

  OCRService service;
  QList<QFuture<OCRResult>> futures;
  for (const Screenshot& screenshot : set) futures.append(service.recognizeText(QImage(screenshot.imagePath)));

  qsizetype characters = 0;
  qsizetype errors = 0;
  qsizetype exactTexts = 0;
  qsizetype missedExactTexts = 0;
  for (qsizetype i = 0; i < set.size(); ++i) {
    const OCRResult result = futures[i].result();
    ASSERT_TRUE(result.has_value()) << set[i].name.toStdString();
    const ReadingScore score = scoreReading(set[i], result->rawText);
    characters += score.characters;
    errors += score.errors;
    std::printf("%-30s %3lld of %4lld characters wrong\n", qPrintable(set[i].name),
                static_cast<long long>(score.errors), static_cast<long long>(score.characters));
    exactTexts += set[i].exactTexts.size();
    missedExactTexts += score.missedExactTexts.size();
    if (!score.missedExactTexts.isEmpty())
      std::printf("%s missed: %s\n", qPrintable(set[i].name), qPrintable(score.missedExactTexts.join(" | ")));
  }
  const double accuracy = 1.0 - static_cast<double>(errors) / static_cast<double>(characters);
  std::printf("character accuracy %.4f (%lld of %lld wrong)\n", accuracy, static_cast<long long>(errors),
              static_cast<long long>(characters));
  EXPECT_GE(accuracy, accuracyShare);
  EXPECT_GE(static_cast<double>(exactTexts - missedExactTexts), exactShare * static_cast<double>(exactTexts))
      << missedExactTexts << " of " << exactTexts << " exact texts missed";
}

TEST(ScreenshotAccuracyTest, InvitationScreenshotsReadAccurately) {
  expectAccurateReading(screenshotSet(QStringLiteral(QUORBEL_TEST_DATA_DIR "/screenshots")), 20, 0.99, 1.0);
}

// The window pictures of the quality corpus, those of the newest batch apart:
// it was written after recognition was tuned, so it shows how the reading
// holds on pictures nobody has looked at, and is held to what it reached.
constexpr QLatin1StringView newestBatch("r8-");

QList<Screenshot> windowScreenshots(bool newest) {
  QList<Screenshot> set = screenshotSet(QStringLiteral(QUORBEL_TEST_DATA_DIR "/../../quality/screenshots"));
  set.removeIf([newest](const Screenshot& screenshot) { return screenshot.name.startsWith(newestBatch) != newest; });
  return set;
}

// Whole windows: panes read one after the other, icons dropped, links whole.
// A few links keep a character that neither their shape nor its glyph decides
// (a password token's l or I at 13 pixels), and the middle dot between a date
// and its time is often lost, so fewer of their exact texts are required.
TEST(ScreenshotAccuracyTest, WindowScreenshotsReadAccurately) {
  expectAccurateReading(windowScreenshots(false), 58, 0.967, 0.89);
}

TEST(ScreenshotAccuracyTest, NewestWindowScreenshotsReadAsWellAsMeasured) {
  expectAccurateReading(windowScreenshots(true), 13, 0.92, 0.66);
}

}  // namespace
}  // namespace quorbel
