#include "coordination/EmailExtraction.h"
#include "coordination/ExtractionServices.h"

#include <QBuffer>
#include <QFuture>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>

namespace quorbel {
namespace {

using namespace Qt::StringLiterals;

constexpr Instant reference = 1740830400;  // 2025-03-01T12:00:00Z

QByteArray pngOfWidth(int width) {
  QImage image(width, 10, QImage::Format_RGB32);
  image.fill(Qt::white);
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return data;
}

// Answers with the prepared results in turn and notes the width of each image
// it was asked to read, so the order of the requests shows.
class ScriptedRecognizer final : public TextRecognizing {
 public:
  explicit ScriptedRecognizer(QList<OCRResult> results) : results_(std::move(results)) {}

  QFuture<OCRResult> recognizeText(const QImage& image) override {
    widthsRead.append(image.width());
    return QtFuture::makeReadyFuture(results_.takeFirst());
  }

  QList<int> widthsRead;

 private:
  QList<OCRResult> results_;
};

EmailImageAttachment attachment(QByteArray data) { return {std::nullopt, u"image/png"_s, std::move(data)}; }

TEST(EmailExtractionTest, AttachmentTextsKeepTheirOrderAndSkipWhatGivesNoText) {
  ScriptedRecognizer recognizer({documentFromText(u"  Board meeting\n"_s), std::unexpected(OCRError::recognitionFailed),
                                 documentFromText(u" \n "_s), documentFromText(u"Room 4\n"_s)});
  const QList<EmailImageAttachment> attachments{
      attachment(pngOfWidth(11)), attachment("not an image"), attachment(pngOfWidth(12)),
      attachment(pngOfWidth(13)), attachment(pngOfWidth(14)),
  };
  EXPECT_EQ(recognizeAttachmentTexts(attachments, recognizer), (QStringList{u"Board meeting"_s, u"Room 4"_s}));
  // The undecodable attachment never reaches recognition, whatever its declared type.
  EXPECT_EQ(recognizer.widthsRead, (QList<int>{11, 12, 13, 14}));
}

TEST(EmailExtractionTest, SubjectReplacesAGreetingTitleOnly) {
  struct Case {
    QString subject;
    QString mergedTitle;
    QString title;
    bool fromSubject;
  };
  const Case cases[] = {
      {u"Re: Fwd:  Roadmap review "_s, u"Hi team,"_s, u"Roadmap review"_s, true},
      {u"Roadmap review"_s, u"Untitled Event"_s, u"Roadmap review"_s, true},
      {u"Roadmap review"_s, u"[image001.png]"_s, u"Roadmap review"_s, true},
      {u"Roadmap review"_s, u"Hiring plan for Q2"_s, u"Hiring plan for Q2"_s, false},
      {u"Re:  "_s, u"Hi team,"_s, u"Hi team,"_s, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subject.toStdString() + " / " + c.mergedTitle.toStdString());
    EmailMessage message;
    message.subject = c.subject;
    message.bodyText = u"Hi team,"_s;  // the probe looks at the subject alone
    EventDraft draft = blankDraft({});
    draft.title = c.mergedTitle;
    draft.sources[EventField::title] = FieldSource::heuristic(u"prominent line"_s, c.mergedTitle);
    applySubjectTitleRule(draft, message);
    EXPECT_EQ(draft.title, c.title);
    EXPECT_EQ(draft.sources.at(EventField::title), c.fromSubject
                                                       ? FieldSource::heuristic(u"email subject"_s, c.title)
                                                       : FieldSource::heuristic(u"prominent line"_s, c.mergedTitle));
  }
}

TEST(EmailExtractionTest, MessageAndAttachmentTextsAreMergedThenTheSubjectRuleApplies) {
  EventDraftMerger merger = makeEventDraftMerger();
  EmailMessage message = parseEmailFile(
      "From: Ann <ann@example.com>\r\nSubject: Fwd: Sync 3pm\r\n\r\nHi team,\r\n\r\nsee the card below.\r\n",
      u"/mail/ignored name.eml"_s);
  ScriptedRecognizer recognizer({documentFromText(u"Tuesday, March 4, 2025 at 3:00 PM\n"_s)});
  message.imageAttachments = {attachment(pngOfWidth(20))};
  const Extraction extraction = extractFromEmail(message, recognizer, {merger, reference});
  EXPECT_EQ(extraction.draft.title, u"Sync 3pm"_s);
  EXPECT_EQ(extraction.draft.sources.at(EventField::title), FieldSource::heuristic(u"email subject"_s, u"Sync 3pm"_s));
  // The date is only in the picture; the subject's "3pm" has no date.
  const auto& alternatives = extraction.draft.alternatives;
  const auto fromPicture =
      std::ranges::find(alternatives, u"Tuesday, March 4, 2025 at 3:00 PM"_s, &ParseAlternative::label);
  ASSERT_NE(fromPicture, alternatives.end());
  EXPECT_EQ(extraction.draft.start, fromPicture->start);
  EXPECT_EQ(extraction.document, documentFromText(message.eventSourceText({u"Tuesday, March 4, 2025 at 3:00 PM"_s})));
  EXPECT_TRUE(extraction.draft.notes.endsWith(u"Image text:\nTuesday, March 4, 2025 at 3:00 PM"_s));
}

TEST(EmailExtractionTest, FileNameWithoutExtensionStandsInForAMissingSubject) {
  EXPECT_EQ(parseEmailFile("From: Ann <ann@example.com>\n\nLunch?\n", u"/mail/Lunch plan.v2.eml"_s).subject,
            u"Lunch plan.v2"_s);
  EXPECT_EQ(parseEmailFile("Subject: Given\n\nLunch?\n", u"/mail/Lunch plan.eml"_s).subject, u"Given"_s);
}

}  // namespace
}  // namespace quorbel
