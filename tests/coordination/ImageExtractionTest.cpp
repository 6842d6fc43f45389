#include "coordination/ExtractionServices.h"
#include "coordination/ImageExtraction.h"

#include <gtest/gtest.h>

namespace quorbel {
namespace {

constexpr Instant reference = 1740830400;  // 2025-03-01T12:00:00Z

TEST(ImageExtractionTest, FailedRecognitionGivesTheUntitledDraftWithTheReason) {
  EventDraftMerger merger = makeEventDraftMerger();
  const std::pair<OCRError, QString> cases[] = {
      {OCRError::noCGImage, u"OCR failed: Quorbel could not read image data from that file."_qs},
      {OCRError::engineUnavailable, u"OCR failed: Quorbel could not load its text recognition engine."_qs},
      {OCRError::recognitionFailed, u"OCR failed: Quorbel could not recognize text in that image."_qs},
  };
  for (const auto& [error, notes] : cases) {
    const Extraction extraction = extractFromRecognition(std::unexpected(error), {merger, reference});
    EXPECT_EQ(extraction.document, emptyDocument());
    EXPECT_EQ(extraction.draft, blankDraft(notes));
    EXPECT_EQ(extraction.draft.title, u"Untitled Event"_qs);
  }
}

TEST(ImageExtractionTest, RecognisedDocumentIsMergedLikeAnyOther) {
  EventDraftMerger merger = makeEventDraftMerger();
  const OCRDocument document = documentFromCandidates({
      {u"Board meeting"_qs, {0.1, 0.8, 0.5, 0.05}, 0.9f},
      {u"Tuesday, March 4, 2025 at 10:00 AM"_qs, {0.1, 0.7, 0.6, 0.05}, 0.8f},
  });
  const ExtractionContext context{merger, reference};
  const Extraction extraction = extractFromRecognition(document, context);
  const Extraction merged = extractFromDocument(document, context);
  // Drafts differ only in the fresh identifiers of their alternatives.
  EXPECT_EQ(extraction.document, document);
  EXPECT_EQ(extraction.draft.title, u"Board meeting"_qs);
  EXPECT_EQ(extraction.draft.start, merged.draft.start);
  EXPECT_TRUE(extraction.draft.hasStart());
  EXPECT_EQ(extraction.draft.notes, merged.draft.notes);
  EXPECT_EQ(extraction.draft.sources, merged.draft.sources);
}

}  // namespace
}  // namespace quorbel
