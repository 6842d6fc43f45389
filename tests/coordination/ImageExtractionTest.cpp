#include "ScriptedRecognizer.h"
#include "coordination/ExtractionEngine.h"

#include <gtest/gtest.h>

namespace quorbel {
namespace {

constexpr Instant reference = 1740830400;  // 2025-03-01T12:00:00Z
const QString utc = QStringLiteral("UTC");

Extraction extractImage(OCRResult recognition) {
  ExtractionEngine engine(networkMeetingLinkResolver(),
                          std::make_shared<testing::ScriptedRecognizer>(QList<OCRResult>{std::move(recognition)}));
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::white);
  const ExtractionOutcome outcome = engine.extract({ImageSource{image}, reference, utc, false}).result();
  return outcome.value_or(Extraction{});
}

TEST(ImageExtractionTest, FailedRecognitionGivesTheUntitledDraftWithTheReason) {
  const std::pair<OCRError, QString> cases[] = {
      {OCRError::noCGImage, u"OCR failed: Quorbel could not read image data from that file."_qs},
      {OCRError::engineUnavailable, u"OCR failed: Quorbel could not load its text recognition engine."_qs},
      {OCRError::recognitionFailed, u"OCR failed: Quorbel could not recognize text in that image."_qs},
  };
  for (const auto& [error, notes] : cases) {
    const Extraction extraction = extractImage(std::unexpected(error));
    EXPECT_EQ(extraction.document, emptyDocument());
    EXPECT_EQ(extraction.draft, blankDraft(notes, utc));
    EXPECT_EQ(extraction.draft.title, u"Untitled Event"_qs);
  }
}

TEST(ImageExtractionTest, RecognisedDocumentIsMergedLikeAnyOther) {
  const OCRDocument document = documentFromCandidates({
      {u"Board meeting"_qs, {0.1, 0.8, 0.5, 0.05}, 0.9f},
      {u"Tuesday, March 4, 2025 at 10:00 AM"_qs, {0.1, 0.7, 0.6, 0.05}, 0.8f},
  });
  const Extraction extraction = extractImage(document);
  EXPECT_EQ(extraction.document, document);
  EXPECT_EQ(extraction.draft.title, u"Board meeting"_qs);
  EXPECT_EQ(extraction.draft.start, 1741082400);  // 2025-03-04T10:00:00Z
  EXPECT_EQ(extraction.draft.sources.at(EventField::start).kind, FieldSource::Kind::chrono);
  EXPECT_EQ(extraction.draft.notes, document.rawText);
}

}  // namespace
}  // namespace quorbel
