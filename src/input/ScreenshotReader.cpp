#include "input/ScreenshotReader.h"

#include "core/TextRules.h"
#include "input/Decorations.h"
#include "input/GlyphShapes.h"
#include "input/LinkRepair.h"
#include "input/OtherLanguages.h"
#include "input/PageLayout.h"
#include "input/ScreenshotPreprocessing.h"
#include "input/WordRepair.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace quorbel {

namespace {

// A line holding a web address: a scheme, "www." or a host name followed by a path.
bool looksLikeLink(const QString& text) {
  static const QRegularExpression link(QStringLiteral(R"(://|\bwww\.|\b[\w-]+(\.[\w-]+)+/)"),
                                       QRegularExpression::CaseInsensitiveOption);
  return link.match(text).hasMatch();
}

// Below this confidence a link line is read again. One misread character
// breaks a link, and the engine's misreadings of links (l as I, z as Z, "."
// dropped, 5 as S) came with low confidence.
constexpr float linkRereadBelow = 0.8f;

// Scales a link line is read again at, besides the page's own: the other of
// one and two, then three.
constexpr std::array linkScales{1, 2, 3};

QString withoutSpaces(const QString& text) {
  static const QRegularExpression space(QStringLiteral(R"(\s+)"));
  return QString(text).remove(space);
}

// Of two readings that agree but for spaces, the one with fewer spaces inside:
// the engine puts spaces into long links, never takes them out.
const RecognizedLine& betterOfAgreeing(const RecognizedLine& a, const RecognizedLine& b) {
  const auto spaces = [](const RecognizedLine& line) { return line.text.trimmed().count(QLatin1Char(' ')); };
  if (spaces(a) != spaces(b)) return spaces(a) < spaces(b) ? a : b;
  return a.confidence >= b.confidence ? a : b;
}

// A pixel box of an image enlarged by the factor, taken at the origin, in the
// original's pixels.
QRect inOriginal(const QRect& box, QPoint origin, int factor) {
  return QRect(QPoint(box.left() / factor, box.top() / factor), QPoint(box.right() / factor, box.bottom() / factor))
      .translated(origin);
}

// Words read from an enlarged crop, with their characters, in the original's pixels.
QList<RecognizedWord> inOriginal(QList<RecognizedWord> words, QPoint origin, int factor) {
  for (RecognizedWord& word : words) {
    word.box = inOriginal(word.box, origin, factor);
    for (RecognizedCharacter& character : word.characters) character.box = inOriginal(character.box, origin, factor);
  }
  return words;
}

QList<RecognizedCharacter> charactersOf(const QList<RecognizedWord>& words) {
  QList<RecognizedCharacter> characters;
  for (const RecognizedWord& word : words) characters += word.characters;
  return characters;
}

// A link line read again on its own at the other scales, with a margin of one
// line height. Misreadings change with the scale while the right reading
// recurs, so a reading that two scales agree on wins. Without agreement the
// more confident of the page's reading and the first reread is kept: the
// largest scale only bears witness, as alone it reads underscores as spaces.
RecognizedLine rereadLink(TesseractEngine& engine, const QImage& grey, const RecognizedLine& line, int pageScale) {
  const int margin = line.box.height();
  const QRect around = line.box.adjusted(-margin, -margin, margin, margin).intersected(grey.rect());
  QList<RecognizedLine> readings{line};
  std::optional<RecognizedLine> firstReread;
  bool first = true;
  for (const int factor : linkScales) {
    if (factor == pageScale) continue;
    const std::optional<QList<RecognizedLine>> reread = engine.read(
        enlargedCrop(grey, around, factor), TesseractEngine::Layout::block, TesseractEngine::Language::english);
    if (reread && reread->size() == 1) {
      readings.append({reread->front().text, line.box, reread->front().confidence,
                       inOriginal(reread->front().words, around.topLeft(), factor)});
      if (first) firstReread = readings.back();
    }
    first = false;
  }
  for (qsizetype i = 0; i < readings.size(); ++i)
    for (qsizetype j = i + 1; j < readings.size(); ++j)
      if (withoutSpaces(readings[i].text) == withoutSpaces(readings[j].text))
        return betterOfAgreeing(readings[i], readings[j]);
  return firstReread && firstReread->confidence > line.confidence ? *firstReread : line;
}

// A line of a page in another language read again by that language's model,
// keeping what it adds to the English reading. The crop reaches a line height
// to the sides but only a little up and down, so the lines above and below
// stay out of it.
QString withOtherLanguageRead(TesseractEngine& engine, const QImage& grey, const RecognizedLine& line, int scale,
                              TesseractEngine::Language language) {
  const int height = line.box.height();
  const QRect around = line.box.adjusted(-height, -height / 4, height, height / 4).intersected(grey.rect());
  const std::optional<QList<RecognizedLine>> reread =
      engine.read(enlargedCrop(grey, around, scale), TesseractEngine::Layout::block, language);
  if (!reread || reread->size() != 1) return line.text;
  return withLettersOfOtherLanguage(line.text, reread->front().text.trimmed());
}

NormalizedRect normalized(const QRect& box, QSize size) {
  const double width = size.width();
  const double height = size.height();
  return {box.left() / width, 1.0 - (box.bottom() + 1) / height, box.width() / width, box.height() / height};
}

}  // namespace

std::expected<QList<OCRTextCandidate>, OCRError> readScreenshot(TesseractEngine& engine, const QImage& image) {
  // The other language's model reads a line as it is: the page's dark parts
  // turned light change its readings of grey letters on them for the worse.
  const QImage asShown = greyOnWhite(image);
  const QImage grey = darkOnLight(asShown);
  const int scale = readingScale(grey.size());
  const std::optional<QList<RecognizedLine>> lines = engine.read(
      enlargedCrop(grey, grey.rect(), scale), TesseractEngine::Layout::page, TesseractEngine::Language::english);
  if (!lines) return std::unexpected(OCRError::recognitionFailed);

  QList<RecognizedLine> ordered;
  for (const RecognizedLine& enlarged : linesInReadingOrder(withoutDecorations(*lines))) {
    RecognizedLine line{enlarged.text, inOriginal(enlarged.box, {}, scale), enlarged.confidence,
                        inOriginal(enlarged.words, {}, scale)};
    if (looksLikeLink(line.text)) {
      if (line.confidence < linkRereadBelow) line = rereadLink(engine, grey, line, scale);
      line.text = withLinkLookAlikesMeasured(line.text, charactersOf(line.words), grey);
    }
    ordered.append(line);
  }
  if (const std::optional<TesseractEngine::Language> language = otherLanguageOf(ordered))
    for (RecognizedLine& line : ordered)
      if (!looksLikeLink(line.text)) line.text = withOtherLanguageRead(engine, asShown, line, scale, *language);
  QList<OCRTextCandidate> candidates;
  for (const RecognizedLine& line : withRepairedLinks(withRepairedWords(ordered))) {
    const QString text = trimmed(line.text);
    if (text.isEmpty()) continue;
    candidates.append({text, normalized(line.box, grey.size()), line.confidence});
  }
  return candidates;
}

}  // namespace quorbel
