#include "core/RuntimeModule.h"
#include "input/tesseract/TesseractModule.h"

#include <omp.h>
#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include <algorithm>
#include <array>

namespace quorbel {

namespace {

// Tesseract asks OpenMP for four threads per line. Recognitions already run one
// per core on the thread pool, and extra threads spinning on shared cores made
// each recognition several times slower, so parallel regions run on the calling
// thread alone. This must be set through the API: libgomp reads
// OMP_THREAD_LIMIT only once, when it is loaded. The setting belongs to the
// calling thread, so every thread that reads sets it.
void runParallelRegionsSerially() { omp_set_max_active_levels(0); }

// The text, box and confidence of the element at the iterator's position.
std::optional<RecognizedWord> element(const tesseract::ResultIterator& iterator, tesseract::PageIteratorLevel level) {
  const std::unique_ptr<char[]> text(iterator.GetUTF8Text(level));
  if (!text) return std::nullopt;
  int left = 0, top = 0, right = 0, bottom = 0;
  iterator.BoundingBox(level, &left, &top, &right, &bottom);
  const float confidence = std::clamp(iterator.Confidence(level) / 100.0f, 0.0f, 1.0f);
  return RecognizedWord{
      QString::fromUtf8(text.get()), QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), confidence, {}};
}

const char* modelName(TesseractEngine::Language language) {
  switch (language) {
    case TesseractEngine::Language::english:
      return "eng";
    case TesseractEngine::Language::french:
      return "fra";
    case TesseractEngine::Language::german:
      return "deu";
  }
  return "eng";
}

// Tesseract's API with one model loaded; nothing when the model is not installed.
std::unique_ptr<tesseract::TessBaseAPI> loadModel(TesseractEngine::Language language) {
  runParallelRegionsSerially();
  auto api = std::make_unique<tesseract::TessBaseAPI>();
  if (api->Init(nullptr, modelName(language), tesseract::OEM_LSTM_ONLY) != 0) return nullptr;
  // Screenshots carry no resolution; the engine's warning about it is noise.
  api->SetVariable("debug_file", "/dev/null");
  return api;
}

// The engine over Tesseract's own API.
class TessBaseEngine final : public TesseractEngine {
 public:
  explicit TessBaseEngine(std::unique_ptr<tesseract::TessBaseAPI> english) {
    apis_[static_cast<size_t>(Language::english)] = std::move(english);
  }
  ~TessBaseEngine() override {
    for (const auto& api : apis_)
      if (api) api->End();
  }

  std::optional<QList<RecognizedLine>> read(const QImage& grey, Layout layout, Language language) override;

 private:
  std::array<std::unique_ptr<tesseract::TessBaseAPI>, 3> apis_;
};

std::optional<QList<RecognizedLine>> TessBaseEngine::read(const QImage& grey, Layout layout, Language language) {
  std::unique_ptr<tesseract::TessBaseAPI>& model = apis_[static_cast<size_t>(language)];
  if (!model) model = loadModel(language);
  if (!model) return std::nullopt;
  tesseract::TessBaseAPI* api = model.get();
  runParallelRegionsSerially();
  api->SetPageSegMode(layout == Layout::page ? tesseract::PSM_AUTO : tesseract::PSM_SINGLE_BLOCK);
  api->SetImage(grey.constBits(), grey.width(), grey.height(), 1, static_cast<int>(grey.bytesPerLine()));
  if (api->Recognize(nullptr) != 0) {
    api->Clear();
    return std::nullopt;
  }
  QList<RecognizedLine> lines;
  std::unique_ptr<tesseract::ResultIterator> iterator(api->GetIterator());
  if (iterator && !iterator->Empty(tesseract::RIL_TEXTLINE)) {
    do {
      const std::optional<RecognizedWord> line = element(*iterator, tesseract::RIL_TEXTLINE);
      if (!line) continue;
      lines.append({line->text, line->box, line->confidence, {}});
      // The words and characters of this line, up to the first of the next.
      QList<RecognizedWord>& words = lines.back().words;
      do {
        if (iterator->IsAtBeginningOf(tesseract::RIL_WORD)) {
          if (std::optional<RecognizedWord> word = element(*iterator, tesseract::RIL_WORD))
            words.append(std::move(*word));
        }
        const std::optional<RecognizedWord> character = element(*iterator, tesseract::RIL_SYMBOL);
        if (character && !words.isEmpty()) words.back().characters.append({character->text, character->box});
      } while (!iterator->IsAtFinalElement(tesseract::RIL_TEXTLINE, tesseract::RIL_SYMBOL) &&
               iterator->Next(tesseract::RIL_SYMBOL));
    } while (iterator->Next(tesseract::RIL_TEXTLINE));
  }
  api->Clear();
  return lines;
}

std::unique_ptr<TesseractEngine> loadEngine() {
  std::unique_ptr<tesseract::TessBaseAPI> english = loadModel(TesseractEngine::Language::english);
  if (!english) return nullptr;
  return std::make_unique<TessBaseEngine>(std::move(english));
}

constexpr TesseractModule entry{&loadEngine};

}  // namespace

}  // namespace quorbel

QUORBEL_RUNTIME_MODULE_ENTRY(quorbel::entry)
