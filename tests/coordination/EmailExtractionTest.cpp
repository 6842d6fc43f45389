/*
 * Checks how e-mail input becomes an event draft: image attachments are read in order, the subject
 * may replace a weak title, message and picture texts are merged by the extraction engine, and a
 * calendar part, the sent date and quoted history each shape the result. The tests expect
 * ScriptedRecognizer to hand out its queued results one per image it is given and to record each
 * image's width. Each PNG therefore gets a distinct width, which shows which attachments reached
 * recognition and in what order. The last test runs the default engine on PDF fixture files.
 */
#include "ScriptedRecognizer.h"
#include "analysis/DataDetector.h"
#include "coordination/EmailExtraction.h"
#include "coordination/ExtractionEngine.h"
#include "core/DateCalendar.h"

#include <QBuffer>
#include <QFile>
#include <QFuture>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>

namespace quorbel {
namespace {

using namespace Qt::StringLiterals;

// Used as the request's reference instant, from which relative dates count unless a believable
// message date takes over.
constexpr Instant reference = 1740830400;  // 2025-03-01T12:00:00Z

// Builds a white PNG, 10 pixels high, whose width alone identifies it, so widthsRead() shows which
// attachment was recognised.
QByteArray pngOfWidth(int width) {
  QImage image(width, 10, QImage::Format_RGB32);
  image.fill(Qt::white);
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return data;
}

using testing::ScriptedRecognizer;

// Every attachment declares image/png and leaves its first member empty, so decoding, not the
// declared type, decides whether it is read.
EmailImageAttachment attachment(QByteArray data) { return {std::nullopt, u"image/png"_s, std::move(data)}; }

TEST(EmailExtractionTest, AttachmentTextsKeepTheirOrderAndSkipWhatGivesNoText) {
  // Four scripted results for the four decodable images: one succeeds with padding, one fails, one
  // is whitespace only, and one succeeds.
  ScriptedRecognizer recognizer({documentFromText(u"  Board meeting\n"_s), std::unexpected(OCRError::recognitionFailed),
                                 documentFromText(u" \n "_s), documentFromText(u"Room 4\n"_s)});
  const QList<EmailImageAttachment> attachments{
      attachment(pngOfWidth(11)), attachment("not an image"), attachment(pngOfWidth(12)),
      attachment(pngOfWidth(13)), attachment(pngOfWidth(14)),
  };
  // Widths 11, 12, 13 and 14 take the four results in turn, so only the trimmed first and last
  // texts remain, still in that order.
  EXPECT_EQ(recognizeAttachmentTexts(attachments, recognizer), (QStringList{u"Board meeting"_s, u"Room 4"_s}));
  // The undecodable attachment never reaches recognition, whatever its declared type.
  EXPECT_EQ(recognizer.widthsRead(), (QList<int>{11, 12, 13, 14}));
}

TEST(EmailExtractionTest, SubjectReplacesAGreetingOrAWholeSentenceTitleOnly) {
  struct Case {
    QString subject;
    QString mergedTitle;
    QString title;
    bool fromSubject;
  };
  // 'Re: Fwd:  Roadmap review ' loses its prefixes and spaces; 'Re:  ' leaves nothing, so the
  // greeting stays. A greeting, 'Untitled Event', an image placeholder and a long sentence are
  // replaced, while a long title that reads as no sentence is kept.
  const Case cases[] = {
      {u"Re: Fwd:  Roadmap review "_s, u"Hi team,"_s, u"Roadmap review"_s, true},
      {u"Roadmap review"_s, u"Untitled Event"_s, u"Roadmap review"_s, true},
      {u"Roadmap review"_s, u"[image001.png]"_s, u"Roadmap review"_s, true},
      {u"Roadmap review"_s, u"Hiring plan for Q2"_s, u"Hiring plan for Q2"_s, false},
      {u"Re:  "_s, u"Hi team,"_s, u"Hi team,"_s, false},
      {u"Roadmap review"_s, u"We are finally meeting next week and would love to walk you all through the roadmap"_s,
       u"Roadmap review"_s, true},
      {u"Roadmap review"_s, u"A walk through the roadmap for the team with time for questions"_s,
       u"A walk through the roadmap for the team with time for questions"_s, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subject.toStdString() + " / " + c.mergedTitle.toStdString());
    EmailMessage message;
    message.subject = c.subject;
    message.bodyText = u"Hi team,"_s;  // the probe looks at the subject alone
    EventDraft draft = blankDraft({}, u"UTC"_s);
    draft.title = c.mergedTitle;
    // The prior source is a heuristic so the check can tell the two outcomes apart: it becomes
    // 'email subject' with the new title, or stays exactly as set.
    draft.sources[EventField::title] = FieldSource::heuristic(u"prominent line"_s, c.mergedTitle);
    applySubjectTitleRule(draft, message);
    EXPECT_EQ(draft.title, c.title);
    EXPECT_EQ(draft.sources.at(EventField::title), c.fromSubject
                                                       ? FieldSource::heuristic(u"email subject"_s, c.title)
                                                       : FieldSource::heuristic(u"prominent line"_s, c.mergedTitle));
  }
}

TEST(EmailExtractionTest, MessageAndAttachmentTextsAreMergedThenTheSubjectRuleApplies) {
  const QByteArray png = pngOfWidth(20);
  // A multipart message with a plain-text greeting and one base64 PNG of width 20; the recognizer
  // gives that image the date line.
  const QByteArray bytes =
      "From: Ann <ann@example.com>\r\nSubject: Fwd: Sync 3pm\r\nMIME-Version: 1.0\r\n"
      "Content-Type: multipart/mixed; boundary=b\r\n\r\n--b\r\nContent-Type: text/plain\r\n\r\n"
      "Hi team,\r\n\r\nsee the card below.\r\n--b\r\nContent-Type: image/png\r\n"
      "Content-Transfer-Encoding: base64\r\n\r\n" +
      png.toBase64() + "\r\n--b--\r\n";
  auto recognizer = std::make_shared<ScriptedRecognizer>(
      QList<OCRResult>{documentFromText(u"Tuesday, March 4, 2025 at 3:00 PM\n"_s)});
  ExtractionEngine engine(networkMeetingLinkResolver(), recognizer);
  const ExtractionOutcome outcome =
      engine.extract({EmailSource{bytes, u"/mail/ignored name.eml"_s}, reference, u"UTC"_s, false}).result();
  ASSERT_TRUE(outcome.has_value());
  const Extraction& extraction = *outcome;
  EXPECT_EQ(recognizer->widthsRead(), QList<int>{20});
  // 'Fwd: ' is stripped and the subject displaces the greeting 'Hi team,' as the title.
  EXPECT_EQ(extraction.draft.title, u"Sync 3pm"_s);
  EXPECT_EQ(extraction.draft.sources.at(EventField::title), FieldSource::heuristic(u"email subject"_s, u"Sync 3pm"_s));
  // The date is only in the picture; the subject's "3pm" has no date.
  const auto& alternatives = extraction.draft.alternatives;
  // The picture's date is found among the alternatives by its label, so the test checks that the
  // draft chose it without fixing its instant.
  const auto fromPicture =
      std::ranges::find(alternatives, u"Tuesday, March 4, 2025 at 3:00 PM"_s, &ParseAlternative::label);
  ASSERT_NE(fromPicture, alternatives.end());
  EXPECT_EQ(extraction.draft.start, fromPicture->start);
  ASSERT_TRUE(extraction.message.has_value());
  EXPECT_EQ(extraction.message->subject, u"Fwd: Sync 3pm"_s);
  // The engine's document is the one eventSourceText builds from the message and the same
  // attachment text.
  EXPECT_EQ(extraction.document,
            documentFromText(extraction.message->eventSourceText({u"Tuesday, March 4, 2025 at 3:00 PM"_s})));
  // The recognised text ends the notes, under its own heading.
  EXPECT_TRUE(extraction.draft.notes.endsWith(u"Image text:\nTuesday, March 4, 2025 at 3:00 PM"_s));
}

TEST(EmailExtractionTest, FileNameWithoutExtensionStandsInForAMissingSubject) {
  const DataDetector detector;
  // Only the last extension is dropped: 'Lunch plan.v2.eml' gives 'Lunch plan.v2'.
  EXPECT_EQ(parseEmailFile("From: Ann <ann@example.com>\n\nLunch?\n", u"/mail/Lunch plan.v2.eml"_s, detector).subject,
            u"Lunch plan.v2"_s);
  EXPECT_EQ(parseEmailFile("Subject: Given\n\nLunch?\n", u"/mail/Lunch plan.eml"_s, detector).subject, u"Given"_s);
}

// The engine over a recognizer that is never asked, reading in UTC.
Extraction extractEmail(const QByteArray& bytes) {
  // A failed extraction turns into a default Extraction, so the checks then fail on its fields
  // instead of throwing.
  ExtractionEngine engine(networkMeetingLinkResolver(), std::make_shared<ScriptedRecognizer>(QList<OCRResult>{}));
  return engine.extract({EmailSource{bytes, u"invite.eml"_s}, reference, u"UTC"_s, false})
      .result()
      .value_or(Extraction{});
}

// Converts a wall time to an Instant in UTC; the dereference relies on the calendar accepting each
// date the tests pass.
Instant local(int year, int month, int day, int hour, int minute = 0) {
  return *DateCalendar(u"UTC"_s).instant({year, month, day, hour, minute});
}

TEST(EmailExtractionTest, CalendarPartStatesTheEventOverTheText) {
  // The plain text says 'tomorrow at 9', but the text/calendar part, with METHOD:CANCEL and a
  // Windows zone name, must decide the title, the times and the zone.
  const Extraction extraction = extractEmail(
      "Subject: Invitation: Design review @ Thu Mar 12\r\nContent-Type: multipart/mixed; boundary=b\r\n\r\n"
      "--b\r\nContent-Type: text/plain\r\n\r\nHi all, see you tomorrow at 9 in the lobby.\r\n"
      "--b\r\nContent-Type: text/calendar; method=CANCEL\r\n\r\nBEGIN:VCALENDAR\r\nMETHOD:CANCEL\r\n"
      "BEGIN:VEVENT\r\nSUMMARY:Design review\r\nDTSTART;TZID=W. Europe Standard Time:20260312T100000\r\n"
      "DTEND;TZID=W. Europe Standard Time:20260312T110000\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n--b--\r\n");
  const EventDraft& draft = extraction.draft;
  EXPECT_EQ(draft.title, u"Design review"_s);
  // 10:00 in the named zone is 09:00 UTC, which shows the Windows name was mapped to a zone one
  // hour ahead.
  EXPECT_EQ(draft.start, 1773306000);  // 2026-03-12T09:00:00Z
  EXPECT_EQ(draft.end, 1773309600);
  EXPECT_EQ(draft.timeZoneIdentifier, u"Europe/Berlin"_s);
  EXPECT_EQ(draft.sources.at(EventField::start).label, u"calendar invitation"_s);
  // The cancellation notice comes first, then the subject line.
  EXPECT_TRUE(draft.notes.startsWith(u"This event has been cancelled.\n\nInvitation: Design review"_s));
}

TEST(EmailExtractionTest, RelativeDatesCountFromWhenTheMessageWasSent) {
  // Sent 26 Feb at 16:00, 'tomorrow at 10am' is 27 Feb at 10:00; a Date after the reference of 1
  // Mar at 12:00 is dropped, so tomorrow becomes 2 Mar.
  const auto startOf = [](const QByteArray& date) {
    return extractEmail("Subject: Coffee\r\nDate: " + date + "\r\n\r\nCoffee tomorrow at 10am?\r\n").draft.start;
  };
  EXPECT_EQ(startOf("Wed, 26 Feb 2025 16:00:00 +0000"), local(2025, 2, 27, 10));
  // A date in the future is not believed; the message counts from now.
  EXPECT_EQ(startOf("Wed, 26 Mar 2025 16:00:00 +0000"), local(2025, 3, 2, 10));
}

TEST(EmailExtractionTest, QuotedHistoryGivesOnlyWhatTheReplyLacks) {
  const auto draftOf = [](const QByteArray& newText) {
    // The reply's own text is followed by an 'On … wrote:' header and a quoted line holding the
    // date, the time and the room.
    return extractEmail("Subject: Re: Budget review\r\n\r\n" + newText +
                        "\r\n\r\nOn Fri, Feb 28, 2025 at 9:00 AM Bob <bob@example.com> wrote:\r\n"
                        "> Budget review on Tuesday, March 4 at 10:00 in Room 5.\r\n")
        .draft;
  };
  // A reply with no date of its own takes Tuesday, March 4 at 10:00 from the quote, and the quoted
  // line stays in the notes.
  const EventDraft agreed = draftOf("Works for me.");
  EXPECT_EQ(agreed.start, local(2025, 3, 4, 10));
  EXPECT_TRUE(agreed.notes.contains(u"Budget review on Tuesday, March 4"_s));
  // A date in the reply outweighs the quoted one.
  EXPECT_EQ(draftOf("Can we do Wednesday, March 5 at 2pm instead?").start, local(2025, 3, 5, 14));
}

// A missing fixture records a failure and yields no bytes, so the test goes on and fails on the
// extraction instead.
QByteArray pdfFixture(const char* name) {
  QFile file(QStringLiteral(QUORBEL_PDF_FIXTURES_DIR "/") + QLatin1String(name));
  if (!file.open(QIODevice::ReadOnly)) ADD_FAILURE() << "missing fixture " << name;
  return file.readAll();
}

// A scanned ticket has no text layer: its page is recognised by the real engine.
TEST(PdfExtractionTest, ScannedTicketIsRecognisedAndLockedOnesAreRefused) {
  ExtractionEngine engine;
  const auto extraction =
      engine.extract({DocumentSource{pdfFixture("scanned_ticket.pdf")}, reference, u"UTC"_s, false}).result();
  ASSERT_TRUE(extraction);
  EXPECT_TRUE(extraction->draft.notes.contains(u"Riverside Jazz Night\nSaturday, March 21, 2026"_s))
      << extraction->draft.notes.toStdString();
  ASSERT_TRUE(extraction->draft.start);
  // Only the day is pinned: any start on March 21 passes.
  EXPECT_GE(*extraction->draft.start, local(2026, 3, 21, 0));
  EXPECT_LT(*extraction->draft.start, local(2026, 3, 22, 0));
  // The encrypted fixture yields PdfError::encrypted instead of a draft.
  EXPECT_EQ(
      engine.extract({DocumentSource{pdfFixture("encrypted_ticket.pdf")}, reference, u"UTC"_s, false}).result().error(),
      ExtractionError(PdfError::encrypted));
}

}  // namespace
}  // namespace quorbel
