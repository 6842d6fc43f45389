/*
 * Tests EventDraftMerger by wiring it to three recording fakes: the date parser, the data detector
 * and the location extractor. It then checks the EventDraft the merger builds from OCR text. Each
 * fake stores the text, reference instant and zone it was called with, and returns whatever the
 * test put in its public result field, so a test sets results first and calls merge after. The
 * fixture builds a new merger for every merge, using the fixture's zone and the fixed reference
 * instant, so changing zone before merge changes what all analysers see.
 */
#include "core/EventDraftMerger.h"

#include <gtest/gtest.h>

namespace quorbel {
namespace {

// Appends to texts on every call instead of overwriting, so a test can tell whether parse ran and
// how often. It returns candidates whatever the text says.
class FakeChrono final : public ChronoParsing {
 public:
  QList<ChronoParseCandidate> candidates;
  QStringList texts;
  Instant referenceDate = 0;
  QString timeZone;

  QList<ChronoParseCandidate> parse(const QString& text, Instant reference, const QString& zone) override {
    texts.append(text);
    referenceDate = reference;
    timeZone = zone;
    return candidates;
  }
};

// detectDataItems is const in the interface, so the fields it records into must be mutable.
class FakeDetector final : public DataDetecting {
 public:
  DataDetectionResult result;
  mutable QStringList texts;
  mutable Instant referenceDate = 0;
  mutable QString timeZone;

  DataDetectionResult detectDataItems(const QString& text, Instant reference, const QString& zone) const override {
    texts.append(text);
    referenceDate = reference;
    timeZone = zone;
    return result;
  }
};

// Ignores the text and records only the address list it is given. This lets a test check that the
// detector's addresses reach the location extractor unchanged.
class FakeLocations final : public LocationExtracting {
 public:
  std::optional<LocationExtraction> result;
  mutable QList<QStringList> addresses;

  std::optional<LocationExtraction> extractLocation(const QString&, const QStringList& given) const override {
    addresses.append(given);
    return result;
  }
};

constexpr Instant reference = 1741000000;      // 2025-03-03T11:06:40Z
constexpr Instant fridayAtThree = 1741359600;  // 2025-03-07T15:00:00Z

// index must be the offset of "Friday 3pm" in the text under test, for example 7 in "Review Friday
// 3pm" and 12 in "Team Sync | Friday 3pm | ...". Weekday and hour are marked certain, while minute
// is only implied.
ChronoParseCandidate fridayAtThreeCandidate(qsizetype index) {
  ChronoParseCandidate candidate;
  candidate.matchedText = QStringLiteral("Friday 3pm");
  candidate.index = index;
  candidate.length = candidate.matchedText.size();
  candidate.startDate = fridayAtThree;
  candidate.startComponents.values = {{"weekday", 5}, {"hour", 15}, {"minute", 0}};
  candidate.startComponents.certain = {"weekday", "hour"};
  return candidate;
}

class EventDraftMergerTest : public ::testing::Test {
 protected:
  // The merger is built fresh each time, while the fakes live in the fixture, so their recordings
  // add up over several merges in one test.
  EventDraft merge(const OCRDocument& document) {
    EventDraftMerger merger(chrono, detector, locations);
    return merger.merge(document, reference, zone);
  }
  EventDraft merge(const QString& text) { return merge(documentFromText(text)); }

  QString zone = QStringLiteral("UTC");
  FakeChrono chrono;
  FakeDetector detector;
  FakeLocations locations;
};

// A confidence of 0.2 would normally add the low-confidence note, so getting the exact blank draft
// shows that whitespace-only text returns before that note and before any analyser is called.
TEST_F(EventDraftMergerTest, BlankTextGivesTheBlankDraftWithoutAskingAnyAnalyser) {
  OCRDocument document = documentFromText(u" \n\t\r\n "_qs);
  document.averageConfidence = 0.2f;
  EXPECT_EQ(merge(document), blankDraft(QString(), u"UTC"_qs));
  EXPECT_TRUE(chrono.texts.isEmpty());
  EXPECT_TRUE(detector.texts.isEmpty());
  EXPECT_TRUE(locations.addresses.isEmpty());
}

// The leading and trailing newlines and spaces must reach both analysers as they are. The location
// extractor gets exactly one call, with the detector's address list.
TEST_F(EventDraftMergerTest, AnalysersSeeTheUntrimmedTextTheReferenceDateAndTheZone) {
  const QString text = u"\n  Lunch at noon  \n"_qs;
  detector.result.addresses = {u"1 Main Street, Springfield"_qs};
  zone = u"Asia/Kolkata"_qs;
  EXPECT_EQ(merge(text).timeZoneIdentifier, zone);
  EXPECT_EQ(chrono.texts, QStringList{text});
  EXPECT_EQ(chrono.referenceDate, reference);
  EXPECT_EQ(chrono.timeZone, zone);
  EXPECT_EQ(detector.texts, QStringList{text});
  EXPECT_EQ(detector.referenceDate, reference);
  EXPECT_EQ(detector.timeZone, zone);
  EXPECT_EQ(locations.addresses, QList<QStringList>{detector.result.addresses});
}

// At 0.64 the note is put in front of the text, separated by a blank line. At 0.65 the text stays
// as it is, so the cut-off lies between these two values.
TEST_F(EventDraftMergerTest, LowConfidenceNoteStartsBelowTheThresholdOnly) {
  OCRDocument document = documentFromText(u"Board meeting"_qs);
  document.averageConfidence = 0.64f;
  EXPECT_EQ(merge(document).notes, u"Low OCR confidence. Please review carefully.\n\nBoard meeting"_qs);
  document.averageConfidence = 0.65f;
  EXPECT_EQ(merge(document).notes, u"Board meeting"_qs);
}

// The parser has no candidates, so the detector's first date is used and the one at offset 60 is
// ignored. A duration of 0 gives a one-hour event, ending at fridayAtThree + 3600. The duration
// 1800 below ends at fridayAtThree + 1800.
TEST_F(EventDraftMergerTest, DetectorDateStandsInWhenTheParserFindsNone) {
  detector.result.dates = {{u"3/4/2025 10:00"_qs, fridayAtThree, 0}, {u"later"_qs, reference, 60}};
  EventDraft draft = merge(u"Review 3/4/2025 10:00"_qs);
  EXPECT_EQ(draft.start, fridayAtThree);
  EXPECT_EQ(draft.end, fridayAtThree + 3600);
  EXPECT_FALSE(draft.allDay);
  for (const EventField field : {EventField::start, EventField::end, EventField::allDay}) {
    EXPECT_EQ(draft.sources.at(field), FieldSource::dataDetector(u"3/4/2025 10:00"_qs));
  }

  detector.result.dates = {{u"3/4/2025 10:00-10:30"_qs, fridayAtThree, 1800}};
  EXPECT_EQ(merge(u"Review 3/4/2025 10:00-10:30"_qs).end, fridayAtThree + 1800);
}

// The detector's date here is the reference instant, so a start of fridayAtThree proves the
// parser's candidate won. That candidate also becomes the draft's single alternative.
TEST_F(EventDraftMergerTest, ParserDateWinsOverTheDetectorsDate) {
  chrono.candidates = {fridayAtThreeCandidate(7)};
  detector.result.dates = {{u"Friday 3pm"_qs, reference, 0}};
  const EventDraft draft = merge(u"Review Friday 3pm"_qs);
  EXPECT_EQ(draft.start, fridayAtThree);
  EXPECT_EQ(draft.end, fridayAtThree + 3600);
  EXPECT_EQ(draft.sources.at(EventField::start), FieldSource::chrono(u"Friday 3pm"_qs, 0.95));
  ASSERT_EQ(draft.alternatives.size(), 1);
  EXPECT_EQ(draft.alternatives.first().label, u"Friday 3pm"_qs);
}

// A day still to be chosen is none of the text's dates, the parser's nor the
// detector's; they stay for review. A time still to be set leaves the day.
TEST_F(EventDraftMergerTest, TextThatLeavesItsDayOpenHasNoDate) {
  // The fakes return the same Friday candidate for every text below, so only the wording about an
  // undecided date can clear start and end. The candidate is still kept as the one alternative.
  // The last check shows that an undecided time keeps the day.
  chrono.candidates = {fridayAtThreeCandidate(8)};
  detector.result.dates = {{u"Friday 3pm"_qs, fridayAtThree, 0}};
  for (const char16_t* text : {u"Potluck Friday 3pm? Date TBD, a poll follows", u"Book swap (date to be decided)",
                               u"We haven’t set a date yet, Friday 3pm maybe?", u"Cena: fecha por confirmar"}) {
    SCOPED_TRACE(QString::fromUtf16(text).toStdString());
    const EventDraft draft = merge(QString::fromUtf16(text));
    EXPECT_FALSE(draft.start);
    EXPECT_FALSE(draft.end);
    EXPECT_EQ(draft.alternatives.size(), 1);
  }
  EXPECT_EQ(merge(u"Potluck Friday 3pm, time TBD"_qs).start, fridayAtThree);
}

// The title line is split at "|". The date, the location and the link are removed, which leaves
// "Team Sync". The meeting link wins over the unsubscribe link even though it is listed second.
// The notes keep the whole text unchanged.
TEST_F(EventDraftMergerTest, DateLocationAndLinkAreCutOutOfTheTitleLine) {
  const QString text = u"Team Sync | Friday 3pm | Main Hall | https://zoom.us/j/123\nSee you there"_qs;
  chrono.candidates = {fridayAtThreeCandidate(12)};
  locations.result = LocationExtraction{u"Main Hall"_qs, FieldSource::heuristic(u"venue"_qs, u"Main Hall"_qs)};
  detector.result.links = {QUrl(u"https://example.com/unsubscribe"_qs), QUrl(u"https://zoom.us/j/123"_qs)};
  const EventDraft draft = merge(text);
  EXPECT_EQ(draft.title, u"Team Sync"_qs);
  EXPECT_EQ(draft.sources.at(EventField::title), FieldSource::heuristic(u"prominent line"_qs, u"Team Sync"_qs));
  EXPECT_EQ(draft.location, u"Main Hall"_qs);
  EXPECT_EQ(draft.sources.at(EventField::location), locations.result->source);
  EXPECT_EQ(draft.url, QUrl(u"https://zoom.us/j/123"_qs));
  EXPECT_EQ(draft.sources.at(EventField::url), FieldSource::dataDetector(u"https://zoom.us/j/123"_qs));
  EXPECT_EQ(draft.notes, text);
}

// Plain text gives only a title source. When the whole text is the date, nothing is left for a
// title, so it falls back to "Untitled Event" while still being credited to the prominent-line
// heuristic. A mailto link is still accepted as url.
TEST_F(EventDraftMergerTest, ProvenanceHoldsOnlyTheFieldsThatGotValues) {
  const EventDraft plain = merge(u"Just a note"_qs);
  EXPECT_EQ(plain.sources.size(), 1u);
  EXPECT_EQ(plain.sources.count(EventField::title), 1u);
  EXPECT_EQ(plain.title, u"Just a note"_qs);
  EXPECT_FALSE(plain.hasStart());
  EXPECT_FALSE(plain.createTeamsMeeting);
  EXPECT_EQ(plain.timeZoneIdentifier, u"UTC"_qs);

  chrono.candidates = {fridayAtThreeCandidate(0)};
  locations.result = LocationExtraction{u"Hall"_qs, FieldSource::naturalLanguage(u"Hall"_qs)};
  detector.result.links = {QUrl(u"mailto:anna@example.com"_qs)};
  const EventDraft full = merge(u"Friday 3pm"_qs);
  QList<EventField> fields;
  for (const auto& [field, source] : full.sources) fields.append(field);
  EXPECT_EQ(fields, (QList<EventField>{EventField::title, EventField::start, EventField::end, EventField::allDay,
                                       EventField::location, EventField::url}));
  EXPECT_EQ(full.title, u"Untitled Event"_qs);
  EXPECT_EQ(full.sources.at(EventField::title), FieldSource::heuristic(u"prominent line"_qs, u"Untitled Event"_qs));
}

}  // namespace
}  // namespace quorbel
