#include "input/ScreenshotPreprocessing.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace quorbel {

namespace {

// Longest side up to which a screenshot is read at twice its size.
constexpr int largestEnlargedSide = 2000;

// Side of the square tiles whose background is judged. Text covers less than
// half of a tile this small between lines and letters, so the tile's median
// is its background.
constexpr int tileSide = 8;

// Tiles whose median is darker than this are dark backgrounds.
constexpr int darkBelow = 128;

// Touching tiles whose medians differ by no more than this share a background.
constexpr int sameBackgroundWithin = 24;

// The median shade of the tile at the top left corner, clipped to the image.
int medianShade(const QImage& grey, int left, int top) {
  std::array<int, 256> counts{};
  int pixels = 0;
  for (int y = top; y < std::min(top + tileSide, grey.height()); ++y) {
    const uchar* line = grey.constScanLine(y);
    for (int x = left; x < std::min(left + tileSide, grey.width()); ++x, ++pixels) ++counts[line[x]];
  }
  int seen = 0;
  for (int shade = 0; shade < 256; ++shade)
    if ((seen += counts[shade]) * 2 > pixels) return shade;
  return 255;
}

int median(std::vector<int> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

// The tiles of a window, each dark or light by its median shade.
class Tiles {
 public:
  explicit Tiles(const QImage& grey)
      : columns_((grey.width() + tileSide - 1) / tileSide), rows_((grey.height() + tileSide - 1) / tileSide) {
    for (int row = 0; row < rows_; ++row)
      for (int column = 0; column < columns_; ++column)
        medians_.push_back(medianShade(grey, column * tileSide, row * tileSide));
    for (const int shade : medians_) dark_.push_back(shade < darkBelow);
  }

  // The tiles above, below, left and right of one, within the image.
  std::vector<int> neighbours(int tile) const {
    const int row = tile / columns_, column = tile % columns_;
    std::vector<int> found;
    if (row > 0) found.push_back(tile - columns_);
    if (row + 1 < rows_) found.push_back(tile + columns_);
    if (column > 0) found.push_back(tile - 1);
    if (column + 1 < columns_) found.push_back(tile + 1);
    return found;
  }

  // The parts of the window, each with a background of its own: the runs of
  // touching tiles of one shade, and inside the light ones blocks of another
  // background (a coloured chat bubble on a white page). A block grows from
  // tiles whose three rows of seven tiles all have the shade and nearly the
  // median of their own, so the tiles of a line of text, whose median its
  // letters move, go with the block around them. Dark parts stay whole: their
  // blocks of near shades (a side bar beside a message list) would each map
  // the same text a little differently.
  std::vector<std::vector<int>> parts(const std::vector<bool>& shade) const {
    std::vector<int> partOf(shade.size(), -1);
    std::vector<std::vector<int>> found;
    std::vector<int> reached;
    for (int start = 0; start < static_cast<int>(shade.size()); ++start) {
      if (partOf[start] >= 0 || !isEven(start, shade)) continue;
      partOf[start] = static_cast<int>(found.size());
      std::vector<int> block{start};
      for (size_t next = 0; next < block.size(); ++next)
        for (const int neighbour : neighbours(block[next])) {
          if (partOf[neighbour] >= 0 || !isEven(neighbour, shade) ||
              std::abs(medians_[neighbour] - medians_[block[next]]) > sameBackgroundWithin)
            continue;
          partOf[neighbour] = partOf[start];
          block.push_back(neighbour);
        }
      reached.insert(reached.end(), block.begin(), block.end());
      found.push_back(std::move(block));
    }
    for (size_t next = 0; next < reached.size(); ++next)
      for (const int neighbour : neighbours(reached[next])) {
        if (partOf[neighbour] >= 0 || shade[neighbour] != shade[reached[next]]) continue;
        partOf[neighbour] = partOf[reached[next]];
        found[partOf[neighbour]].push_back(neighbour);
        reached.push_back(neighbour);
      }
    std::vector<bool> placed(shade.size());
    for (size_t tile = 0; tile < shade.size(); ++tile) placed[tile] = partOf[tile] >= 0;
    for (std::vector<int>& run : runs(shade, placed)) found.push_back(std::move(run));
    return found;
  }

  // Each run of touching tiles of one shade, in the shades given, of the tiles not yet placed.
  std::vector<std::vector<int>> runs(const std::vector<bool>& dark, std::vector<bool> seen) const {
    std::vector<std::vector<int>> found;
    for (int start = 0; start < static_cast<int>(dark.size()); ++start) {
      if (seen[start]) continue;
      seen[start] = true;
      std::vector<int> part{start};
      for (size_t next = 0; next < part.size(); ++next) {
        for (const int neighbour : neighbours(part[next])) {
          if (seen[neighbour] || dark[neighbour] != dark[start]) continue;
          seen[neighbour] = true;
          part.push_back(neighbour);
        }
      }
      found.push_back(std::move(part));
    }
    return found;
  }

  // A part of the window holds a block of three rows of seven tiles, as big as
  // a selected row of one line or a button; other islands of either shade
  // take the shade of the nearest part: tiles inside the thick strokes of
  // large or bold letters are no background, the counter of a large "0" goes
  // with the stroke around it, and a badge is too small to hold a line worth
  // reading.
  std::vector<bool> withoutIslands() const {
    std::vector<bool> shade = dark_;
    std::vector<bool> settled(dark_.size());
    std::vector<int> reached;
    for (const std::vector<int>& part : runs(dark_, std::vector<bool>(dark_.size())))
      if (std::any_of(part.begin(), part.end(), [&](int tile) { return isInside(tile); }))
        for (const int tile : part) {
          settled[tile] = true;
          reached.push_back(tile);
        }
    for (size_t next = 0; next < reached.size(); ++next)
      for (const int neighbour : neighbours(reached[next])) {
        if (settled[neighbour]) continue;
        settled[neighbour] = true;
        shade[neighbour] = shade[reached[next]];
        reached.push_back(neighbour);
      }
    return shade;
  }

  // The background of a part: the median of its tiles that kept their shade.
  int background(const std::vector<int>& part, const std::vector<bool>& shade) const {
    std::vector<int> kept;
    for (const int tile : part)
      if (shade[tile] == dark_[tile]) kept.push_back(medians_[tile]);
    if (kept.empty())
      for (const int tile : part) kept.push_back(medians_[tile]);
    return median(std::move(kept));
  }

  QRect rect(int tile) const {
    return QRect((tile % columns_) * tileSide, (tile / columns_) * tileSide, tileSide, tileSide);
  }

 private:
  bool isInside(int tile) const {
    const int row = tile / columns_, column = tile % columns_;
    for (int r = std::max(0, row - 1); r <= std::min(rows_ - 1, row + 1); ++r)
      for (int c = std::max(0, column - 3); c <= std::min(columns_ - 1, column + 3); ++c)
        if (dark_[r * columns_ + c] != dark_[tile]) return false;
    return true;
  }

  // A tile of a light block's background: its three rows of seven tiles keep
  // the tile's own shade and nearly its median.
  bool isEven(int tile, const std::vector<bool>& shade) const {
    if (shade[tile] || dark_[tile]) return false;
    const int row = tile / columns_, column = tile % columns_;
    for (int r = std::max(0, row - 1); r <= std::min(rows_ - 1, row + 1); ++r)
      for (int c = std::max(0, column - 3); c <= std::min(columns_ - 1, column + 3); ++c) {
        const int other = r * columns_ + c;
        if (shade[other] != shade[tile] || std::abs(medians_[other] - medians_[tile]) > sameBackgroundWithin)
          return false;
      }
    return true;
  }

  int columns_, rows_;
  std::vector<int> medians_;
  std::vector<bool> dark_;
};

// Shades of a part with light text inverted and stretched so that the
// background is white; a part with dark text keeps its shades.
std::array<uchar, 256> toWhiteBackground(int background, bool lightText) {
  std::array<uchar, 256> mapped{};
  for (int shade = 0; shade < 256; ++shade) {
    const double ink = (255.0 - shade) / std::max(1, 255 - background);
    mapped[shade] = lightText ? static_cast<uchar>(std::clamp(ink * 255.0, 0.0, 255.0)) : static_cast<uchar>(shade);
  }
  return mapped;
}

// Shades this far from a part's background are its text.
constexpr int inkFromBackground = 48;

// A light part whose text is lighter still: white text in a coloured chat
// bubble or button, which would read as faint light-on-grey.
bool holdsLighterText(const QImage& grey, const Tiles& tiles, const std::vector<int>& part, int background) {
  qsizetype lighter = 0, darker = 0;
  for (const int tile : part) {
    const QRect rect = tiles.rect(tile).intersected(grey.rect());
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
      const uchar* line = grey.constScanLine(y);
      for (int x = rect.left(); x <= rect.right(); ++x) {
        lighter += line[x] > background + inkFromBackground;
        darker += line[x] < background - inkFromBackground;
      }
    }
  }
  return lighter > darker;
}

}  // namespace

QImage darkOnLight(const QImage& grey) {
  const Tiles tiles(grey);
  const std::vector<bool> shade = tiles.withoutIslands();
  const std::vector<std::vector<int>> parts = tiles.parts(shade);
  std::vector<int> partOf(shade.size());
  std::vector<int> backgrounds;
  std::vector<std::array<uchar, 256>> mappings;
  for (size_t index = 0; index < parts.size(); ++index) {
    for (const int tile : parts[index]) partOf[tile] = static_cast<int>(index);
    backgrounds.push_back(tiles.background(parts[index], shade));
    const bool dark = shade[parts[index].front()];
    mappings.push_back(
        toWhiteBackground(backgrounds.back(), dark || holdsLighterText(grey, tiles, parts[index], backgrounds.back())));
  }

  // A tile at the border of two parts holds pixels of both: each pixel goes
  // with the part whose background its shade is nearer, so the border leaves
  // no dark band that the engine would read as letters.
  QImage light = grey;
  for (int tile = 0; tile < static_cast<int>(shade.size()); ++tile) {
    std::vector<int> near{partOf[tile]};
    for (const int neighbour : tiles.neighbours(tile))
      if (std::find(near.begin(), near.end(), partOf[neighbour]) == near.end()) near.push_back(partOf[neighbour]);
    const QRect rect = tiles.rect(tile).intersected(grey.rect());
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
      uchar* line = light.scanLine(y);
      for (int x = rect.left(); x <= rect.right(); ++x) {
        const int nearest = *std::min_element(near.begin(), near.end(), [&](int a, int b) {
          return std::abs(line[x] - backgrounds[a]) < std::abs(line[x] - backgrounds[b]);
        });
        line[x] = mappings[nearest][line[x]];
      }
    }
  }
  return light;
}

QImage greyOnWhite(const QImage& image) {
  if (!image.hasAlphaChannel()) return image.convertToFormat(QImage::Format_Grayscale8);
  QImage flat(image.size(), QImage::Format_RGB32);
  flat.fill(Qt::white);
  QPainter painter(&flat);
  painter.drawImage(0, 0, image);
  painter.end();
  return flat.convertToFormat(QImage::Format_Grayscale8);
}

int readingScale(QSize size) { return std::max(size.width(), size.height()) <= largestEnlargedSide ? 2 : 1; }

QImage enlargedCrop(const QImage& grey, const QRect& rect, int factor) {
  const QImage crop = grey.copy(rect.intersected(grey.rect()));
  if (factor == 1) return crop;
  return crop.scaled(crop.size() * factor, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace quorbel
