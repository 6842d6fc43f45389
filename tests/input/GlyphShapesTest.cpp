#include "input/GlyphShapes.h"

#include <gtest/gtest.h>

namespace quorbel {
namespace {

// A text line drawn as blocks of ink, one per character, sized as an interface
// font draws it: small letters 7 pixels high, capitals and digits 10, O as wide
// as high and 0 narrower. The characters carry the boxes of the drawn blocks
// and the text the engine read.
struct DrawnLine {
  QImage grey;
  QList<RecognizedCharacter> characters;
};

QSize inkOf(QChar c) {
  if (c == QLatin1Char('O')) return {10, 10};
  if (c == QLatin1Char('.')) return {2, 2};
  if (c == QLatin1Char('/')) return {4, 12};
  if (c.isUpper() || c.isDigit()) return {7, 10};
  return {6, 7};
}

DrawnLine drawn(const QString& shown, const QString& read, bool dark) {
  DrawnLine line{QImage(16 * static_cast<int>(shown.size()), 30, QImage::Format_Grayscale8), {}};
  line.grey.fill(dark ? 30 : 250);
  const int baseline = 20;
  int x = 4;
  for (qsizetype i = 0; i < shown.size(); ++i) {
    if (shown.at(i).isSpace()) {
      x += 8;
      continue;
    }
    const QSize ink = inkOf(shown.at(i));
    const QRect box(QPoint(x, baseline - ink.height() + 1), ink);
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int column = box.left(); column <= box.right(); ++column) line.grey.scanLine(y)[column] = dark ? 220 : 40;
    line.characters.append({read.at(i), box});
    x += ink.width() + 3;
  }
  return line;
}

TEST(GlyphShapesTest, LookAlikesInLinksAreDecidedByTheirSize) {
  const struct {
    const char* shown;
    const char* read;
    const char* measured;
  } cases[] = {
      // Case by height, O and 0 by width, in light and dark.
      {"www.mean.AB/xZ0Ow", "www.mean.AB/XzOOW", "www.mean.AB/xZ0Ow"},
      {"www.mean.AB/cosv", "www.mean.AB/COSV", "www.mean.AB/cosv"},
      // Outside links nothing changes.
      {"Meet xZ www.mean.AB/x", "Meet XZ www.mean.AB/X", "Meet XZ www.mean.AB/x"},
      {"Meet xZ AB", "Meet XZ AB", "Meet XZ AB"},
      // Without capitals to compare with, nothing is decided.
      {"www.mean.com/x", "www.mean.com/X", "www.mean.com/X"},
  };
  for (const auto& c : cases) {
    for (const bool dark : {false, true}) {
      const DrawnLine line = drawn(QString::fromLatin1(c.shown), QString::fromLatin1(c.read), dark);
      EXPECT_EQ(withLinkLookAlikesMeasured(QString::fromLatin1(c.read), line.characters, line.grey), c.measured)
          << c.read << (dark ? " dark" : " light");
    }
  }
}

TEST(GlyphShapesTest, TextKeptAsReadWhereTheCharactersDoNotSpellItInOrder) {
  const DrawnLine line = drawn(QStringLiteral("www.mean.AB/x"), QStringLiteral("www.mean.AB/X"), false);
  EXPECT_EQ(withLinkLookAlikesMeasured(QStringLiteral("www.mean.AB/XY"), line.characters, line.grey), "www.mean.AB/XY");
  EXPECT_EQ(withLinkLookAlikesMeasured(QStringLiteral("www.mean.AB/X"), {}, line.grey), "www.mean.AB/X");
  // A box placed before the one of the character ahead of it.
  QList<RecognizedCharacter> disordered = line.characters;
  disordered[disordered.size() - 2].box.moveLeft(disordered.back().box.left() + 1);
  EXPECT_EQ(withLinkLookAlikesMeasured(QStringLiteral("www.mean.AB/X"), disordered, line.grey), "www.mean.AB/X");
}

// Two glyphs that touch, or a box the engine drew over two of them: a
// character's height is measured in the columns that are its own alone.
TEST(GlyphShapesTest, SharedColumnsAreLeftToTheirOwners) {
  DrawnLine line = drawn(QStringLiteral("www.mean.AB/NzA"), QStringLiteral("www.mean.AB/NZA"), false);
  // The z's box runs on over the A beside it, as the engine drew it.
  RecognizedCharacter& z = line.characters[line.characters.size() - 2];
  z.box.setRight(line.characters.back().box.right());
  EXPECT_EQ(withLinkLookAlikesMeasured(QStringLiteral("www.mean.AB/NZA"), line.characters, line.grey),
            "www.mean.AB/NzA");
}

}  // namespace
}  // namespace quorbel
