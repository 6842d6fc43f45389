#include "input/ScreenshotPreprocessing.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace quorbel {
namespace {

QImage greyImage(QSize size, int shade) {
  QImage image(size, QImage::Format_Grayscale8);
  image.fill(qRgb(shade, shade, shade));
  return image;
}

// A light window with a dark side bar and a coloured banner, each holding a
// stroke of text: every stroke ends up darker than the white its part becomes.
TEST(ScreenshotPreprocessingTest, DarkAndGreyPartsBecomeDarkInkOnWhite) {
  QImage window = greyImage({320, 200}, 250);
  QPainter painter(&window);
  painter.fillRect(0, 0, 100, 200, QColor(40, 40, 40));     // side bar
  painter.fillRect(120, 0, 200, 60, QColor(80, 80, 80));    // banner
  painter.fillRect(20, 100, 40, 3, QColor(130, 130, 130));  // grey label on the side bar
  painter.fillRect(140, 30, 60, 3, QColor(255, 255, 255));  // white heading on the banner
  painter.fillRect(140, 120, 60, 3, QColor(30, 30, 30));    // body text on the page
  painter.end();

  const QImage light = darkOnLight(window);
  const auto shade = [&](int x, int y) { return qGray(light.pixel(x, y)); };
  for (const QPoint background : {QPoint(50, 150), QPoint(250, 10), QPoint(250, 150)})
    EXPECT_GE(shade(background.x(), background.y()), 250) << background.x() << "," << background.y();
  for (const QPoint ink : {QPoint(30, 101), QPoint(150, 31), QPoint(150, 121)})
    EXPECT_LE(shade(ink.x(), ink.y()), 160) << ink.x() << "," << ink.y();
}

// White text in a coloured bubble of a light chat is inverted with its
// bubble; the page's dark text stays as it is.
TEST(ScreenshotPreprocessingTest, WhiteTextInAColouredBubbleBecomesInk) {
  QImage chat = greyImage({320, 200}, 255);
  QPainter painter(&chat);
  painter.fillRect(120, 100, 180, 48, QColor(170, 170, 170));  // bubble
  painter.fillRect(140, 120, 100, 3, QColor(255, 255, 255));   // its white text
  painter.fillRect(20, 40, 100, 3, QColor(20, 20, 20));        // dark text on the page
  painter.end();

  const QImage light = darkOnLight(chat);
  const auto shade = [&](int x, int y) { return qGray(light.pixel(x, y)); };
  EXPECT_GE(shade(280, 106), 250);
  EXPECT_LE(shade(150, 121), 60);
  EXPECT_EQ(shade(30, 41), 20);
  EXPECT_EQ(shade(200, 20), 255);
}

// Thick strokes of large dark letters on a light page are no dark part: they stay ink.
TEST(ScreenshotPreprocessingTest, ThickLettersStayInk) {
  QImage page = greyImage({200, 120}, 255);
  QPainter painter(&page);
  painter.fillRect(40, 30, 28, 60, Qt::black);  // the stem of a big bold letter
  painter.end();
  EXPECT_EQ(qGray(darkOnLight(page).pixel(54, 60)), 0);
}

}  // namespace
}  // namespace quorbel
