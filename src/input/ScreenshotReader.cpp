#include "input/ScreenshotReader.h"

#include "core/TextRules.h"
#include "input/Decorations.h"
#include "input/LinkRepair.h"
#include "input/PageLayout.h"
#include "input/ScreenshotPreprocessing.h"

#include <QRegularExpression>

namespace quorbel {

namespace {

// A line holding a web address: a scheme, "www." or a host name followed by a path.
bool looksLikeLink(const QString& text) {
  static const QRegularExpression link(QStringLiteral(R"(://|\bwww\.|\b[\w-]+(\.[\w-]+)+/)"),
                                       QRegularExpression::CaseInsensitiveOption);
  return link.match(text).hasMatch();
}

// Below this confidence a link line is read a second time. One misread
// character breaks a link, and the engine's misreadings of links (l as I, z as
// Z, "." dropped) came with low confidence.
constexpr float linkRereadBelow = 0.8f;

// A link line read again on its own at the other scale, with a margin of one
// line height; the reading with the higher confidence is kept.
RecognizedLine rereadLink(TesseractEngine& engine, const QImage& grey, const RecognizedLine& line, int pageScale) {
  const int margin = line.box.height();
  const int factor = pageScale == 1 ? 2 : 1;
  const QImage crop = enlargedCrop(grey, line.box.adjusted(-margin, -margin, margin, margin), factor);
  const std::optional<QList<RecognizedLine>> reread = engine.read(crop, TesseractEngine::Layout::block);
  if (!reread || reread->size() != 1 || reread->front().confidence <= line.confidence) return line;
  return {reread->front().text, line.box, reread->front().confidence, line.words};
}

NormalizedRect normalized(const QRect& box, QSize size) {
  const double width = size.width();
  const double height = size.height();
  return {box.left() / width, 1.0 - (box.bottom() + 1) / height, box.width() / width, box.height() / height};
}

// A pixel box of the enlarged image in the original's pixels.
QRect shrunk(const QRect& box, int factor) {
  return {box.left() / factor, box.top() / factor, box.width() / factor, box.height() / factor};
}

}  // namespace

std::expected<QList<OCRTextCandidate>, OCRError> readScreenshot(TesseractEngine& engine, const QImage& image) {
  const QImage grey = greyOnWhite(image);
  const int scale = readingScale(grey.size());
  const std::optional<QList<RecognizedLine>> lines =
      engine.read(enlargedCrop(grey, grey.rect(), scale), TesseractEngine::Layout::page);
  if (!lines) return std::unexpected(OCRError::recognitionFailed);

  QList<RecognizedLine> ordered;
  for (const RecognizedLine& enlarged : linesInReadingOrder(withoutDecorations(*lines))) {
    RecognizedLine line{enlarged.text, shrunk(enlarged.box, scale), enlarged.confidence, {}};
    if (line.confidence < linkRereadBelow && looksLikeLink(line.text)) line = rereadLink(engine, grey, line, scale);
    ordered.append(line);
  }
  QList<OCRTextCandidate> candidates;
  for (const RecognizedLine& line : withRepairedLinks(ordered)) {
    const QString text = trimmed(line.text);
    if (text.isEmpty()) continue;
    candidates.append({text, normalized(line.box, grey.size()), line.confidence});
  }
  return candidates;
}

}  // namespace quorbel
