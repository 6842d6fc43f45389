/*
 * Sends whole texts through a real ExtractionEngine shared by the suite and checks the resulting
 * draft and document. The draft checks cover the title, start, end, location, link, notes and the
 * source recorded for each field. Every text is read as of one fixed Saturday in Los Angeles time,
 * so a weekday named alone resolves against that day. The cases are a sample invitation file,
 * labelled date and time lines, places from the tagger and addresses from the detector, a text
 * with no date, a wrapped meeting link with and without resolving, and texts longer than the part
 * that is analysed.
 */
#include "coordination/ExtractionEngine.h"

#include <QFile>

#include <gtest/gtest.h>

namespace quorbel {
namespace {

// The texts below name weekdays without dates, such as "Friday 3pm", and these resolve relative to
// this Saturday.
constexpr Instant reference = 1740830400;  // 2025-03-01T12:00:00Z, a Saturday

// The real analysers, reading in Los Angeles time.
class TextExtractionTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { engine = new ExtractionEngine; }
  static void TearDownTestSuite() { delete engine; }

  // Waits on the engine's future. A failed outcome turns into a default Extraction, so a failure
  // shows as empty fields in the assertions and does not crash the test.
  static Extraction extract(const QString& text, bool resolveMeetingLinks = false) {
    const ExtractionOutcome outcome =
        engine->extract({TextSource{text}, reference, QStringLiteral("America/Los_Angeles"), resolveMeetingLinks})
            .result();
    return outcome.value_or(Extraction{});
  }

  static ExtractionEngine* engine;
};

ExtractionEngine* TextExtractionTest::engine = nullptr;

// Tuesday 4 March 2025 at 10:00 in Los Angeles. The tests derive ends from it by adding seconds:
// 5400 is 90 minutes, which gives 11:30.
constexpr Instant marchFourthTenAm = 1741111200;  // 2025-03-04T10:00:00-08:00

TEST_F(TextExtractionTest, SampleInvitation) {
  // QUORBEL_SAMPLES_DIR is a string literal joined to the file name at compile time, so the path
  // comes from the build.
  QFile file(QStringLiteral(QUORBEL_SAMPLES_DIR "/invitation.txt"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  const Extraction extraction = extract(text);
  const EventDraft& draft = extraction.draft;
  // The document kept with the extraction must equal one built straight from the same text.
  EXPECT_EQ(extraction.document, documentFromText(text));
  EXPECT_EQ(draft.title, u"Quarterly Planning Review"_qs);
  EXPECT_EQ(draft.start, marchFourthTenAm);
  EXPECT_EQ(draft.end, marchFourthTenAm + 5400);
  EXPECT_FALSE(draft.allDay);
  EXPECT_EQ(draft.timeZoneIdentifier, u"America/Los_Angeles"_qs);
  EXPECT_EQ(draft.location, u"Harbor Conference Center, Room 4B"_qs);
  ASSERT_TRUE(draft.url.has_value());
  EXPECT_EQ(draft.url->url().host(), u"teams.microsoft.com"_qs);
  EXPECT_EQ(draft.sources.at(EventField::start).kind, FieldSource::Kind::chrono);
  // The notes hold the input text unchanged, not a cleaned or shortened copy.
  EXPECT_EQ(draft.notes, text);
}

TEST_F(TextExtractionTest, DateAndTimeOnSeparateLabelledLinesAreJoined) {
  const Extraction extraction = extract(u"Budget review\nDate: Tuesday, 4 March 2025\nTime: 10:00 - 11:30\n"_qs);
  const EventDraft& draft = extraction.draft;
  EXPECT_EQ(draft.title, u"Budget review"_qs);
  EXPECT_EQ(draft.start, marchFourthTenAm);
  EXPECT_EQ(draft.end, marchFourthTenAm + 5400);
  // 0.82 is the confidence given when a date candidate and a time candidate that follows it are
  // joined into one reading.
  EXPECT_EQ(draft.sources.at(EventField::start).confidence, 0.82);
}

TEST_F(TextExtractionTest, NamedPlaceComesFromTheTaggerWhenNoRuleFindsOne) {
  const Extraction extraction = extract(
      u"Spring Partner Summit\nThursday, April 10, 2025 from 9:00 AM to 4:30 PM\n\n"
      u"This year we meet in Amsterdam, close to the old harbour.\n"_qs);
  EXPECT_EQ(extraction.draft.title, u"Spring Partner Summit"_qs);
  EXPECT_EQ(extraction.draft.location, u"Amsterdam"_qs);
  // The tagger's source records only the place name it matched, not the sentence around it.
  EXPECT_EQ(extraction.draft.sources.at(EventField::location), FieldSource::naturalLanguage(u"Amsterdam"_qs));
}

TEST_F(TextExtractionTest, PostalAddressFromTheDetectorIsTheLocation) {
  const Extraction extraction =
      extract(u"Team dinner\nFriday 7pm\nMeet at 1600 Example Parkway, Mountain View, CA 94043\n"_qs);
  EXPECT_EQ(extraction.draft.sources.at(EventField::location).kind, FieldSource::Kind::dataDetector);
  EXPECT_TRUE(extraction.draft.location->startsWith(u"1600 Example Parkway"_qs));
}

TEST_F(TextExtractionTest, TextWithoutDatesKeepsNoStart) {
  const Extraction extraction = extract(u"Ideas for the team offsite"_qs);
  EXPECT_FALSE(extraction.draft.hasStart());
  EXPECT_TRUE(extraction.draft.alternatives.isEmpty());
  EXPECT_EQ(extraction.draft.title, u"Ideas for the team offsite"_qs);
}

TEST_F(TextExtractionTest, WrappedMeetingLinkIsResolvedUnlessOffline) {
  const QString wrapped = u"https://gateway.example.com/l?url=https%3A%2F%2Fzoom.us%2Fj%2F555"_qs;
  const QString text = u"Design sync\nFriday 3pm\nJoin: "_qs + wrapped + u"\n"_qs;
  // Without resolving, the link is kept exactly as written, wrapper and all.
  EXPECT_EQ(extract(text).draft.url, QUrl(wrapped));
  // The link carries its target, so no request is made.
  const EventDraft resolved = extract(text, true).draft;
  EXPECT_EQ(resolved.url, QUrl(u"https://zoom.us/j/555"_qs));
  EXPECT_EQ(resolved.sources.at(EventField::url),
            FieldSource::heuristic(u"resolved meeting link"_qs, wrapped + u" -> https://zoom.us/j/555"_qs));
}

TEST_F(TextExtractionTest, LongTextIsAnalysedFromItsTopAndKeptWhole) {
  QString filler;
  while (filler.size() <= analysedTextLength) filler += u"Quoted history of an earlier message in the thread.\n"_qs;
  const QString text = u"Budget review\nTuesday, 4 March 2025 at 10:00\n"_qs + filler + u"Location: Room 9\n"_qs;
  const Extraction extraction = extract(text);
  EXPECT_EQ(extraction.draft.title, u"Budget review"_qs);
  EXPECT_EQ(extraction.draft.start, marchFourthTenAm);
  EXPECT_FALSE(extraction.draft.location.has_value());  // beyond what is analysed
  EXPECT_EQ(extraction.draft.notes, text);
  EXPECT_EQ(extraction.document.rawText, text);
  // The document still splits the whole text into lines, not only the analysed head.
  EXPECT_EQ(extraction.document.lineCount(), documentFromText(text).lines.size());
}

TEST_F(TextExtractionTest, LongLineCutByTheAnalysedPartCountsOnce) {
  // The first line is longer than the analysed length, so the cut falls inside it. The test
  // expects that line to be counted once, giving two lines, with the trailing blank ones not
  // counted.
  const QString text = u"Budget review "_qs + QString(analysedTextLength, u'x') + u"\nRoom 9\n\n"_qs;
  const Extraction extraction = extract(text);
  EXPECT_EQ(extraction.document.lineCount(), 2);
  EXPECT_EQ(extraction.draft.notes, text);
}

}  // namespace
}  // namespace quorbel
