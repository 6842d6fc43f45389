#pragma once

#include <QList>
#include <QString>

namespace quorbel {

// A rectangle in normalised image coordinates: 0 to 1 across the image, origin
// at the lower-left corner, y growing upwards.
struct NormalizedRect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  bool operator==(const NormalizedRect&) const = default;
};

// One recognised text observation, trimmed and not empty.
struct OCRTextCandidate {
  QString text;
  NormalizedRect boundingBox;
  float confidence = 0;

  bool operator==(const OCRTextCandidate&) const = default;
};

struct OCRLine {
  QString text;
  NormalizedRect boundingBox;
  float confidence = 0;
  int lineIndex = 0;

  bool operator==(const OCRLine&) const = default;
};

// Every source in one shape: lines in reading order, the whole text and the
// mean confidence.
struct OCRDocument {
  QList<OCRLine> lines;
  QString rawText;
  float averageConfidence = 0;
  // Lines of the text's unanalysed rest: counted, not kept, since nothing
  // reads them and a long text would be held twice.
  qsizetype unanalysedLineCount = 0;

  qsizetype lineCount() const { return lines.size() + unanalysedLineCount; }

  bool operator==(const OCRDocument&) const = default;
};

// The document of one recognised image, candidates in the recogniser's order.
OCRDocument documentFromCandidates(const QList<OCRTextCandidate>& candidates);

// The document of a plain text: one line per non-blank piece between line breaks.
OCRDocument documentFromText(const QString& text);

// A picture of a window: its lines were recognised, so some carry less than
// full confidence, where a text's lines are all certain.
bool isRecognisedPicture(const QList<OCRLine>& lines);

// How many lines the document of that text has.
qsizetype textLineCount(QStringView text);

// No lines, no text, confidence 0.
const OCRDocument& emptyDocument();

}  // namespace quorbel
