#include "core/OCRDocument.h"
#include "core/OrderedDocument.h"

#include "core/ReadingOrderSort.h"
#include "core/TextRules.h"

#include <algorithm>
#include <cmath>

namespace quorbel {

namespace {

// Rows closer than this (in normalised units) count as one row.
constexpr double sameRowTolerance = 0.015;

bool readsBefore(const OCRTextCandidate& a, const OCRTextCandidate& b) {
  const double centreA = a.boundingBox.y + a.boundingBox.height / 2;
  const double centreB = b.boundingBox.y + b.boundingBox.height / 2;
  if (std::abs(centreA - centreB) > sameRowTolerance) return centreA > centreB;
  return a.boundingBox.x < b.boundingBox.x;
}

}  // namespace

OCRDocument documentFromCandidates(const QList<OCRTextCandidate>& candidates) {
  QList<OCRTextCandidate> sorted = candidates;
  // The row rule is not transitive, so the sort must tolerate an inconsistent order.
  sortTolerantly(sorted, readsBefore);
  return documentFromOrderedCandidates(sorted);
}

OCRDocument documentFromOrderedCandidates(const QList<OCRTextCandidate>& sorted) {
  OCRDocument document;
  QStringList texts;
  float confidenceSum = 0;
  for (qsizetype i = 0; i < sorted.size(); ++i) {
    const OCRTextCandidate& candidate = sorted.at(i);
    document.lines.append({candidate.text, candidate.boundingBox, candidate.confidence, static_cast<int>(i)});
    texts.append(candidate.text);
    confidenceSum += candidate.confidence;
  }
  document.rawText = texts.join(QLatin1Char('\n'));
  document.averageConfidence = sorted.isEmpty() ? 0.0f : confidenceSum / static_cast<float>(sorted.size());
  return document;
}

namespace {

// Calls `use` with each piece between line breaks and its position, piece by
// piece rather than through a list of them all, which would hold a second copy
// of a long text.
template <typename Use>
void forEachPiece(QStringView text, Use use) {
  int position = 0;
  qsizetype pieceStart = 0;
  for (qsizetype i = 0; i <= text.size(); ++i) {
    if (i < text.size() && !isNewline(text.at(i))) continue;
    use(text.sliced(pieceStart, i - pieceStart), position);
    ++position;
    pieceStart = i + 1;
  }
}

}  // namespace

OCRDocument documentFromText(const QString& text) {
  OCRDocument document;
  forEachPiece(text, [&](QStringView piece, int position) {
    const QString line = trimmed(piece.toString());
    if (!line.isEmpty()) document.lines.append({line, {0, 0, 1, 0}, 1.0f, position});
  });
  document.rawText = text;
  document.averageConfidence = document.lines.isEmpty() ? 0.0f : 1.0f;
  return document;
}

qsizetype textLineCount(QStringView text) {
  qsizetype count = 0;
  forEachPiece(text, [&](QStringView piece, int) {
    const auto blank = [](QChar character) { return isWhiteSpaceOrNewline(character.unicode()); };
    if (!std::ranges::all_of(piece, blank)) ++count;
  });
  return count;
}

const OCRDocument& emptyDocument() {
  static const OCRDocument empty;
  return empty;
}

bool isRecognisedPicture(const QList<OCRLine>& lines) {
  return std::ranges::any_of(lines, [](const OCRLine& line) { return line.confidence < 1.0f; });
}

}  // namespace quorbel
