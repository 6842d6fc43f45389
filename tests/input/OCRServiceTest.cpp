/*
 * Runs OCRService on fixture screenshots and on built images. An image without pixels must fail at
 * once with noCGImage, and blank images must give an empty document. Lines must come trimmed, with
 * confidences in (0, 1], boxes as fractions of the image measured up from its lower edge, and in
 * top-down order. Transparent pixels must read as white, and parallel recognitions of one image
 * must agree. recognized waits on the future and flags a failure.
 */
#include "input/OCRService.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QList>

namespace quorbel {
namespace {

QImage fixture(const char* name) {
  // QUORBEL_TEST_DATA_DIR is pasted into the literal by the preprocessor, and %1 takes the fixture
  // name.
  return QImage(QStringLiteral(QUORBEL_TEST_DATA_DIR "/screenshots/%1.png").arg(QLatin1String(name)));
}

OCRDocument recognized(const QImage& image) {
  const OCRResult result = OCRService().recognizeText(image).result();
  EXPECT_TRUE(result.has_value());
  // value_or lets the test go on after the failed expectation above, comparing against an empty
  // document.
  return result.value_or(OCRDocument{});
}

TEST(OCRServiceTest, ErrorsHaveFixedDescriptions) {
  EXPECT_EQ(description(OCRError::noCGImage), "Quorbel could not read image data from that file.");
  EXPECT_EQ(description(OCRError::engineUnavailable), "Quorbel could not load its text recognition engine.");
  EXPECT_EQ(description(OCRError::recognitionFailed), "Quorbel could not recognize text in that image.");
}

TEST(OCRServiceTest, ImageWithoutPixelsFailsBeforeAnyTaskStarts) {
  QFuture<OCRResult> future = OCRService().recognizeText(QImage());
  // The future is already finished, so result() below does not wait on any task.
  ASSERT_TRUE(future.isFinished());
  EXPECT_EQ(future.result(), OCRResult(std::unexpected(OCRError::noCGImage)));
}

TEST(OCRServiceTest, BlankImageGivesEmptyDocumentWithoutError) {
  QImage blank(640, 360, QImage::Format_RGB32);
  blank.fill(Qt::white);
  EXPECT_EQ(recognized(blank), emptyDocument());
  QImage tiny(1, 1, QImage::Format_RGB32);
  tiny.fill(Qt::black);
  EXPECT_EQ(recognized(tiny), emptyDocument());
}

TEST(OCRServiceTest, LinesAreTrimmedOrderedAndBoxedFromTheLowerLeft) {
  // 11-notification-dark: a 760x300 card whose lines sit at known places.
  const OCRDocument document = recognized(fixture("11-notification-dark"));
  ASSERT_GE(document.lines.size(), 4);
  QStringList texts;
  float sum = 0;
  for (const OCRLine& line : document.lines) {
    texts.append(line.text);
    sum += line.confidence;
    EXPECT_EQ(line.text, line.text.trimmed());
    EXPECT_GT(line.confidence, 0.0f);
    EXPECT_LE(line.confidence, 1.0f);
  }
  // rawText must be the line texts joined by newlines, and averageConfidence their plain mean.
  EXPECT_EQ(document.rawText, texts.join('\n'));
  EXPECT_FLOAT_EQ(document.averageConfidence, sum / static_cast<float>(document.lines.size()));

  const auto title = std::find_if(document.lines.begin(), document.lines.end(),
                                  [](const OCRLine& line) { return line.text == "1:1 with Hannah"; });
  ASSERT_NE(title, document.lines.end());
  // The title's 16px text starts 82px from the left and about 88px from the top.
  EXPECT_NEAR(title->boundingBox.x, 82.0 / 760, 0.01);
  EXPECT_NEAR(title->boundingBox.y + title->boundingBox.height, 1.0 - 88.0 / 300, 0.03);
  EXPECT_NEAR(title->boundingBox.height, 14.0 / 300, 0.02);
  EXPECT_LT(title->boundingBox.width, 0.25);
  // Reading order runs from the top: each line's top is no higher than the one before.
  for (qsizetype i = 1; i < document.lines.size(); ++i) {
    const NormalizedRect& above = document.lines[i - 1].boundingBox;
    const NormalizedRect& below = document.lines[i].boundingBox;
    // Line centres are compared with a slack of 0.015, about 4.5 px on this 300 px card, so lines
    // sharing a row pass in either order.
    EXPECT_LE(below.y + below.height / 2, above.y + above.height / 2 + 0.015) << below.y;
  }
}

TEST(OCRServiceTest, TransparentAreasReadAsWhite) {
  // Black text on a transparent background, as a screenshot tool may save it.
  const QImage opaque = fixture("07-chat-light").convertToFormat(QImage::Format_Grayscale8);
  QImage transparent(opaque.size(), QImage::Format_ARGB32);
  for (int y = 0; y < opaque.height(); ++y)
    for (int x = 0; x < opaque.width(); ++x)
      transparent.setPixel(x, y, qRgba(0, 0, 0, 255 - opaque.pixelColor(x, y).red()));
  const OCRDocument document = recognized(transparent);
  EXPECT_TRUE(document.rawText.contains("Standup moves to Thu 14 Mar at 09:30")) << document.rawText.toStdString();
  EXPECT_TRUE(document.rawText.contains("https://meet.google.com/abc-mnop-xyz")) << document.rawText.toStdString();
}

TEST(OCRServiceTest, ConcurrentRecognitionsOfOneImageAgree) {
  const QImage image = fixture("04-calendar-card-dark");
  OCRService service;
  QList<QFuture<OCRResult>> futures;
  // All four recognitions start on one service before any result is read, so they overlap in time;
  // each must equal the first.
  for (int i = 0; i < 4; ++i) futures.append(service.recognizeText(image));
  const OCRResult first = futures.front().result();
  ASSERT_TRUE(first.has_value());
  EXPECT_TRUE(first->rawText.contains("Friday, 24 May 2024")) << first->rawText.toStdString();
  for (QFuture<OCRResult>& future : futures) EXPECT_EQ(future.result(), first);
}

}  // namespace
}  // namespace quorbel
