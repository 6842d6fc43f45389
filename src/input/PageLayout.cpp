#include "input/PageLayout.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <tuple>
#include <vector>

namespace quorbel {

namespace {

// A gap between two words wider than this many line heights separates panes
// or a row's far-apart cells; word spaces are about a third of a line height.
constexpr double paneGapInLineHeights = 1.5;

// An empty vertical band at least this many line heights wide may part columns.
constexpr double columnGapInLineHeights = 1.0;

// A column has at least this many pieces on each side; a lone time stamp or
// button at the right edge of a pane is part of its rows, not a column.
constexpr int smallestColumn = 3;

// How near a band, in line heights, the text of a pane beside it starts.
constexpr double nearBandInLineHeights = 3.5;

// Most characters of a badge (a counter, a short tag).
constexpr qsizetype longestBadge = 4;

// When this share of one side's pieces sits on the rows of the other side, the
// two sides are the cells of a table and read row by row.
constexpr double tableRowShare = 0.8;

// Part of an engine line between wide gaps, with the number of that line.
struct Piece {
  QList<RecognizedWord> words;
  int sourceLine = 0;
  QRect box;
};

QRect unitedBoxes(const QList<RecognizedWord>& words) {
  QRect box;
  for (const RecognizedWord& word : words) box = box.united(word.box);
  return box;
}

void splitAtWideGaps(const RecognizedLine& line, int sourceLine, std::vector<Piece>& pieces) {
  const int widestSpace = static_cast<int>(paneGapInLineHeights * line.box.height());
  QList<RecognizedWord> words;
  for (const RecognizedWord& word : line.words) {
    if (!words.isEmpty() && word.box.left() - words.back().box.right() > widestSpace) {
      pieces.push_back({words, sourceLine, unitedBoxes(words)});
      words.clear();
    }
    words.append(word);
  }
  if (!words.isEmpty()) pieces.push_back({words, sourceLine, unitedBoxes(words)});
}

using Group = std::vector<const Piece*>;

int typicalHeight(const Group& group) {
  std::vector<int> heights;
  for (const Piece* piece : group) heights.push_back(piece->box.height());
  std::nth_element(heights.begin(), heights.begin() + heights.size() / 2, heights.end());
  return std::max(1, heights[heights.size() / 2]);
}

// The empty bands of the group's extent along one axis: [first, last) of each.
std::vector<std::pair<int, int>> emptyBands(const Group& group, bool across) {
  std::vector<std::pair<int, int>> spans;
  for (const Piece* piece : group)
    spans.push_back(across ? std::pair(piece->box.left(), piece->box.right() + 1)
                           : std::pair(piece->box.top(), piece->box.bottom() + 1));
  std::sort(spans.begin(), spans.end());
  std::vector<std::pair<int, int>> bands;
  int reach = spans.front().second;
  for (const auto& [first, last] : spans) {
    if (first > reach) bands.emplace_back(reach, first);
    reach = std::max(reach, last);
  }
  return bands;
}

// Cells of one table row share their baseline, so their centres nearly meet.
bool sharesRow(const Piece& piece, const Group& others, int lineHeight) {
  const int centre = piece.box.center().y();
  return std::any_of(others.begin(), others.end(),
                     [&](const Piece* other) { return std::abs(other->box.center().y() - centre) <= lineHeight / 4; });
}

bool areTableCells(const Group& left, const Group& right, int lineHeight) {
  const Group& smaller = left.size() <= right.size() ? left : right;
  const Group& larger = left.size() <= right.size() ? right : left;
  const auto onSharedRows = std::count_if(smaller.begin(), smaller.end(),
                                          [&](const Piece* piece) { return sharesRow(*piece, larger, lineHeight); });
  return static_cast<double>(onSharedRows) >= tableRowShare * static_cast<double>(smaller.size());
}

// A badge beside a row's text: an unread counter, a short label.
bool isBadgeOfRow(const Piece& piece, const Group& others, int lineHeight) {
  qsizetype characters = 0;
  for (const RecognizedWord& word : piece.words) characters += word.text.size();
  return characters <= longestBadge && sharesRow(piece, others, lineHeight);
}

// How well a band parts two panes: the pieces whose edge lies at it (a pane's
// text starts close to its border, its right-aligned times end at one edge
// before the next), and how close the nearest of them comes. The counters of
// a folder list are badges of their folders' rows and do not count, so the
// band between folder names and counters loses to the one after the counters.
std::pair<int, int> flushPieces(const Group& left, const Group& right, std::pair<int, int> band, int lineHeight) {
  const int near = static_cast<int>(nearBandInLineHeights * lineHeight);
  int flush = 0;
  int nearest = near;
  for (const Piece* piece : right) {
    const int offset = piece->box.left() - band.second;
    if (offset > near || isBadgeOfRow(*piece, left, lineHeight)) continue;
    ++flush;
    nearest = std::min(nearest, offset);
  }
  const auto flushLeft = std::count_if(left.begin(), left.end(), [&](const Piece* piece) {
    return band.first - (piece->box.right() + 1) <= lineHeight / 2;
  });
  if (flushLeft > flush) return {static_cast<int>(flushLeft), 0};
  return {flush, -nearest};
}

struct Columns {
  Group left, right;
  std::pair<int, int> band;
};

std::optional<Columns> columns(const Group& group) {
  const int lineHeight = typicalHeight(group);
  const int narrowest = static_cast<int>(columnGapInLineHeights * lineHeight);
  std::optional<Columns> best;
  std::tuple<int, int, int> bestScore{0, 0, 0};
  for (const std::pair<int, int>& band : emptyBands(group, true)) {
    if (band.second - band.first < narrowest) continue;
    Group left, right;
    for (const Piece* piece : group) (piece->box.left() < band.first ? left : right).push_back(piece);
    if (static_cast<int>(left.size()) < smallestColumn || static_cast<int>(right.size()) < smallestColumn) continue;
    const auto [flush, nearness] = flushPieces(left, right, band, lineHeight);
    const std::tuple score{flush, nearness, band.second - band.first};
    if (flush < smallestColumn || score <= bestScore || areTableCells(left, right, lineHeight)) continue;
    bestScore = score;
    best = Columns{std::move(left), std::move(right), band};
  }
  return best;
}

// The group cut at its widest empty horizontal band into what lies above and
// below; each part is then looked at afresh, as columns may start below a
// header that spans them.
std::optional<std::pair<Group, Group>> upperAndLower(const Group& group) {
  const std::vector<std::pair<int, int>> bands = emptyBands(group, false);
  if (bands.empty()) return std::nullopt;
  const auto widest = std::max_element(
      bands.begin(), bands.end(), [](const auto& a, const auto& b) { return a.second - a.first < b.second - b.first; });
  Group upper, lower;
  for (const Piece* piece : group) (piece->box.top() < widest->first ? upper : lower).push_back(piece);
  return std::pair(std::move(upper), std::move(lower));
}

// Columns that one part shows and that run on through the other part: a pane's
// heading row (a chat's channel name with its member count at the far right)
// sits above the pane's own text, and the empty band between the panes runs on
// through it, its edges still near those of the part's band. A row whose text
// reaches far into the band (a search field in a window's top bar) spans the
// panes and is read before them.
std::optional<Columns> columnsThroughRow(const Group& group, const std::pair<Group, Group>& parts) {
  const int lineHeight = typicalHeight(group);
  const int narrowest = static_cast<int>(columnGapInLineHeights * lineHeight);
  const int near = static_cast<int>(nearBandInLineHeights * lineHeight);
  for (const Group* part : {&parts.second, &parts.first}) {
    const std::optional<Columns> parted = columns(*part);
    if (!parted) continue;
    const auto [partFirst, partLast] = parted->band;
    for (const auto& [first, last] : emptyBands(group, true)) {
      if (last - first < narrowest || first > partFirst + near || last < partLast - near || last <= partFirst ||
          first >= partLast)
        continue;
      Columns whole{{}, {}, {first, last}};
      for (const Piece* piece : group) (piece->box.left() < first ? whole.left : whole.right).push_back(piece);
      return whole;
    }
  }
  return std::nullopt;
}

// Pieces that overlap in height: left to right within each row of centres.
void appendRowByRow(Group group, Group& ordered) {
  std::stable_sort(group.begin(), group.end(),
                   [](const Piece* a, const Piece* b) { return a->box.center().y() < b->box.center().y(); });
  for (auto row = group.begin(); row != group.end();) {
    const int bottom = (*row)->box.bottom();
    auto end = std::find_if(row, group.end(), [&](const Piece* piece) { return piece->box.center().y() > bottom; });
    std::stable_sort(row, end, [](const Piece* a, const Piece* b) { return a->box.left() < b->box.left(); });
    row = end;
  }
  ordered.insert(ordered.end(), group.begin(), group.end());
}

void appendInReadingOrder(const Group& group, Group& ordered) {
  if (group.size() <= 1) {
    ordered.insert(ordered.end(), group.begin(), group.end());
    return;
  }
  if (std::optional<Columns> parted = columns(group)) {
    appendInReadingOrder(parted->left, ordered);
    appendInReadingOrder(parted->right, ordered);
    return;
  }
  if (std::optional<std::pair<Group, Group>> parted = upperAndLower(group)) {
    if (std::optional<Columns> underRow = columnsThroughRow(group, *parted)) {
      appendInReadingOrder(underRow->left, ordered);
      appendInReadingOrder(underRow->right, ordered);
      return;
    }
    appendInReadingOrder(parted->first, ordered);
    appendInReadingOrder(parted->second, ordered);
    return;
  }
  appendRowByRow(group, ordered);
}

RecognizedLine lineOf(const QList<RecognizedWord>& words) {
  QStringList texts;
  float confidenceSum = 0;
  for (const RecognizedWord& word : words) {
    texts.append(word.text);
    confidenceSum += word.confidence;
  }
  return {texts.join(QLatin1Char(' ')), unitedBoxes(words), confidenceSum / static_cast<float>(words.size()), words};
}

}  // namespace

QList<RecognizedLine> linesInReadingOrder(const QList<RecognizedLine>& lines) {
  std::vector<Piece> pieces;
  for (qsizetype i = 0; i < lines.size(); ++i)
    if (!lines[i].words.isEmpty()) splitAtWideGaps(lines[i], static_cast<int>(i), pieces);
  Group ordered;
  if (!pieces.empty()) {
    Group all;
    for (const Piece& piece : pieces) all.push_back(&piece);
    appendInReadingOrder(all, ordered);
  }

  QList<RecognizedLine> result;
  const Piece* previous = nullptr;
  QList<RecognizedWord> words;
  for (const Piece* piece : ordered) {
    if (previous && previous->sourceLine != piece->sourceLine) {
      result.append(lineOf(words));
      words.clear();
    }
    words.append(piece->words);
    previous = piece;
  }
  if (!words.isEmpty()) result.append(lineOf(words));
  return result;
}

}  // namespace quorbel
