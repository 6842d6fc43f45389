#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>

namespace quorbel {

// One character of a word as the engine reads it, with its pixel box.
struct RecognizedCharacter {
  QString text;
  QRect box;

  bool operator==(const RecognizedCharacter&) const = default;
};

// One word as the engine reads it: pixel box in the image it was given,
// confidence from 0 to 1, its characters left to right.
struct RecognizedWord {
  QString text;
  QRect box;
  float confidence = 0;
  QList<RecognizedCharacter> characters;

  bool operator==(const RecognizedWord&) const = default;
};

// One text line as the engine reads it, with its words left to right.
struct RecognizedLine {
  QString text;
  QRect box;
  float confidence = 0;
  QList<RecognizedWord> words;

  bool operator==(const RecognizedLine&) const = default;
};

// The LSTM models of Tesseract: English, loaded once, and the models of the
// other languages, each loaded when it is first asked for. One engine serves
// one reader at a time; EnginePool hands them out. Tesseract itself is loaded
// with the first engine.
class TesseractEngine {
 public:
  // How the engine looks for text: a whole page with its own layout analysis,
  // or one block of lines (a small crop around a single line).
  enum class Layout { page, block };

  // The model that reads: English, or one that knows the accented letters of another language.
  enum class Language { english, french, german };

  // Nothing when the model cannot be loaded.
  static std::unique_ptr<TesseractEngine> load();
  virtual ~TesseractEngine() = default;

  // The text lines of an 8-bit grey image in the engine's order; nothing when
  // recognition fails or the language's model is not installed.
  virtual std::optional<QList<RecognizedLine>> read(const QImage& grey, Layout layout, Language language) = 0;
};

}  // namespace quorbel
