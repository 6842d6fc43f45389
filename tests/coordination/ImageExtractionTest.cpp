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

// Lines from top to bottom as recognition gives them from a picture of a window.
OCRDocument window(const QStringList& texts) {
  QList<OCRTextCandidate> candidates;
  for (qsizetype i = 0; i < texts.size(); ++i) {
    candidates.append({texts[i], {0.1, 0.9 - 0.05 * static_cast<double>(i), 0.6, 0.03}, 0.9f});
  }
  return documentFromCandidates(candidates);
}

TEST(ImageExtractionTest, WindowStampsGiveWayToTheEventsDate) {
  constexpr Instant march6At1930 = 1741289400;  // 2025-03-06T19:30:00Z
  constexpr Instant march11At1520 = 1741706400;
  constexpr Instant march11At1900 = 1741719600;
  constexpr Instant march14 = 1741910400;
  constexpr Instant march14At0930 = 1741944600;
  const std::pair<QStringList, Instant> cases[] = {
      // A message list's time under its subject, and the reading pane's stamp.
      {{"Inbox 8", "Nora Blake", "Team dinner Thursday", "9:41 AM", "Today 9:41 AM",
        "I booked a table for Thursday at 7:30 PM."},
       march6At1930},
      // A text message's stamp alone on its line, on the day the picture was taken.
      {{"Riverside Vet", "Sat, Mar 1 at 11:58 AM", "Checkup is booked for Tue 3/11 at 3:20 PM."}, march11At1520},
      // A calendar's button and its strip of days.
      {{"Calendar Today March 2025", "Team volunteering day", "Friday, March 14 All day"}, march14},
      {{"March 2025 Today", "Mon 10", "Tue 11", "Wed 12 Thu 13", "Leadership retreat", "March 14 - 16, all day"},
       march14},
      // A chat's day divider.
      {{"TODAY", "Callum", "Pitch booked, Friday 14th 9:30", "08:31"}, march14At0930},
      // A sender's time whose reading runs on into the subject below.
      {{"Maple Middle PTA 4:10 PM", "March PTA meeting", "Our next meeting is on Tuesday, March 11 at 7 PM"},
       march11At1900},
      // A time alone under a date alone on its line is the event's own.
      {{"Dentist", "Friday, March 14", "9:30am"}, march14At0930},
  };
  for (const auto& [lines, start] : cases) {
    EXPECT_EQ(extractImage(window(lines)).draft.start, start) << lines.join(u" | ").toStdString();
  }
}

}  // namespace
}  // namespace quorbel
