#include "input/GlyphShapes.h"

#include "input/LinkRepair.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace quorbel {

namespace {

// Letters of x-height and capitals (with the digits, of cap height in
// interface fonts) that the engine does not mistake for a look-alike of
// another size: the line's yardsticks.
const QString smallLetters = QStringLiteral("aemnru");
const QString capitals = QStringLiteral("ABDEFGHKLMNPRTUY123456789");

// Below this difference between text and background there is no ink to measure.
constexpr int leastContrast = 48;

// Of the span between x-height and cap height, how near a glyph must come to
// one of them to be taken for it.
constexpr double sizeMargin = 0.3;

// Width over height: O is about as wide as high, 0 clearly narrower.
constexpr double widestZero = 0.72;
constexpr double narrowestO = 0.8;

// The ink of a region: pixels that differ from its background (the most common
// shade) by at least half the strongest difference.
class InkMask {
 public:
  InkMask(const QImage& grey, const QRect& region) : region_(region), ink_(region.width() * region.height(), false) {
    std::vector<int> histogram(256, 0);
    for (int y = region.top(); y <= region.bottom(); ++y)
      for (int x = region.left(); x <= region.right(); ++x) ++histogram[grey.constScanLine(y)[x]];
    const int background = static_cast<int>(std::max_element(histogram.begin(), histogram.end()) - histogram.begin());
    int strongest = 0;
    for (int shade = 0; shade < 256; ++shade)
      if (histogram[shade] > 0) strongest = std::max(strongest, std::abs(shade - background));
    if (strongest < leastContrast) return;
    for (int y = region.top(); y <= region.bottom(); ++y)
      for (int x = region.left(); x <= region.right(); ++x)
        ink_[index(x, y)] = 2 * std::abs(grey.constScanLine(y)[x] - background) >= strongest;
  }

  // The box of the ink in the columns from left to right, if any.
  std::optional<QRect> inkBetween(int left, int right) const {
    QRect box;
    for (int x = std::max(left, region_.left()); x <= std::min(right, region_.right()); ++x)
      for (int y = region_.top(); y <= region_.bottom(); ++y)
        if (ink_[index(x, y)]) box = box.united(QRect(x, y, 1, 1));
    if (box.isNull()) return std::nullopt;
    return box;
  }

 private:
  size_t index(int x, int y) const {
    return static_cast<size_t>((y - region_.top()) * region_.width() + (x - region_.left()));
  }

  QRect region_;
  std::vector<bool> ink_;
};

// What can be measured of a character's ink.
struct Glyph {
  int height = 0;
  // Nothing when the box shares columns with a neighbour's.
  std::optional<int> width;
};

// The ink of each character in the columns of its box that no other
// character's box covers: glyphs that touch, or a box the engine drew over two
// glyphs, still leave a character's own columns to measure its height in.
QList<std::optional<Glyph>> glyphsOf(const QList<RecognizedCharacter>& characters, const InkMask& ink) {
  QList<std::optional<Glyph>> glyphs;
  for (qsizetype i = 0; i < characters.size(); ++i) {
    const QRect& box = characters[i].box;
    std::vector<bool> own(static_cast<size_t>(std::max(0, box.width())), true);
    for (qsizetype j = 0; j < characters.size(); ++j) {
      if (j == i) continue;
      for (int x = std::max(box.left(), characters[j].box.left());
           x <= std::min(box.right(), characters[j].box.right()); ++x)
        own[static_cast<size_t>(x - box.left())] = false;
    }
    const bool alone = std::all_of(own.begin(), own.end(), [](bool column) { return column; });
    std::optional<QRect> inked;
    for (int x = box.left(); x <= box.right(); ++x) {
      if (!own[static_cast<size_t>(x - box.left())]) continue;
      if (const std::optional<QRect> column = ink.inkBetween(x, x)) inked = inked ? inked->united(*column) : *column;
    }
    if (!inked || (!alone && inked->width() < 2)) {
      glyphs.append(std::nullopt);
      continue;
    }
    glyphs.append(Glyph{inked->height(), alone ? std::optional(inked->width()) : std::nullopt});
  }
  return glyphs;
}

double median(std::vector<int> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// The character a look-alike's glyph shows, or nothing when its size does not decide.
std::optional<QChar> decided(QChar read, const Glyph& glyph, double xHeight, double capHeight) {
  static const QString lookAlikes = QStringLiteral("cosvwxzCOSVWXZ0");
  if (!lookAlikes.contains(read)) return std::nullopt;
  const double span = capHeight - xHeight;
  const bool small = glyph.height <= xHeight + sizeMargin * span;
  const bool capital = glyph.height >= capHeight - sizeMargin * span;
  if (small) return read == QLatin1Char('0') ? QLatin1Char('o') : read.toLower();
  if (!capital) return std::nullopt;
  if (read.toLower() != QLatin1Char('o') && read != QLatin1Char('0')) return read.toUpper();
  if (!glyph.width) return std::nullopt;
  const double shape = static_cast<double>(*glyph.width) / glyph.height;
  if (shape <= widestZero) return QLatin1Char('0');
  if (shape >= narrowestO) return QLatin1Char('O');
  return std::nullopt;
}

}  // namespace

QString withLinkLookAlikesMeasured(const QString& text, const QList<RecognizedCharacter>& characters,
                                   const QImage& grey) {
  const QRegularExpression& link = linkPattern();
  static const QRegularExpression space(QStringLiteral(R"(\s)"));
  QString spelled;
  QRect lineBox;
  for (const RecognizedCharacter& character : characters) {
    if (character.text.size() != 1) return text;
    // Boxes out of order: the engine lost track of where its characters are.
    if (!lineBox.isNull() && character.box.left() < characters[spelled.size() - 1].box.left()) return text;
    spelled += character.text;
    lineBox = lineBox.united(character.box);
  }
  if (spelled != QString(text).remove(space) || !link.match(text).hasMatch()) return text;
  const QRect region = lineBox.adjusted(0, -1, 0, 1).intersected(grey.rect());
  if (region.isEmpty()) return text;
  const QList<std::optional<Glyph>> glyphs = glyphsOf(characters, InkMask(grey, region));
  std::vector<int> smallHeights, capitalHeights;
  for (qsizetype i = 0; i < characters.size(); ++i) {
    if (!glyphs[i]) continue;
    if (smallLetters.contains(characters[i].text)) smallHeights.push_back(glyphs[i]->height);
    if (capitals.contains(characters[i].text)) capitalHeights.push_back(glyphs[i]->height);
  }
  if (smallHeights.size() < 2 || capitalHeights.size() < 2) return text;
  const double xHeight = median(smallHeights);
  const double capHeight = median(capitalHeights);
  // Too small a difference for a pixel or two of blur not to decide it.
  if (capHeight - xHeight < 2) return text;

  QString measured = text;
  qsizetype next = 0;
  QRegularExpressionMatchIterator links = link.globalMatch(text);
  QRegularExpressionMatch current = links.hasNext() ? links.next() : QRegularExpressionMatch();
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text.at(i).isSpace()) continue;
    const qsizetype index = next++;
    while (current.hasMatch() && i >= current.capturedEnd())
      current = links.hasNext() ? links.next() : QRegularExpressionMatch();
    if (!current.hasMatch() || i < current.capturedStart() || !glyphs[index]) continue;
    if (const std::optional<QChar> shown = decided(text.at(i), *glyphs[index], xHeight, capHeight))
      measured[i] = *shown;
  }
  return measured;
}

}  // namespace quorbel
