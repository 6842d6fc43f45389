/*
 * Tests applyStatedEvent, which overwrites a draft guessed from message text with the fields that
 * a calendar invitation or event markup states. textDraft gives a draft whose fields are all
 * guessed and whose start is sourced from a text parse, so each test can see which fields change
 * and which keep their guess. Stated fields take the stated event's provenance as their source.
 * Whole days and floating times are converted in the draft's own time zone, and a cancellation is
 * put in front of the notes.
 */
#include "email/StatedEvent.h"

#include "core/InternetDateTime.h"

#include "QStringPrinting.h"

#include <gtest/gtest.h>

namespace quorbel {

using namespace Qt::StringLiterals;

namespace {

// Parses a timestamp into an instant; the result is dereferenced without a check, so every literal
// here must parse.
Instant at(const char* internetDateTime) { return *parseInternetDateTime(QString::fromLatin1(internetDateTime)); }

EventDraft textDraft() {
  // The first argument becomes the notes. The zone given here is then replaced by New York, so the
  // later conversions show that the draft's current zone is the one used.
  EventDraft draft = blankDraft(u"the message"_s, u"UTC"_s);
  draft.timeZoneIdentifier = u"America/New_York"_s;
  draft.title = u"Hi all"_s;
  draft.start = at("2026-03-10T14:00:00Z");
  draft.end = at("2026-03-10T15:00:00Z");
  draft.location = u"Lobby"_s;
  draft.sources[EventField::start] = FieldSource::chrono(u"Tuesday"_s, 0.8);
  return draft;
}

TEST(StatedEventTest, StatedFieldsReplaceGuessesWithTheirProvenance) {
  StatedEvent event{.provenance = u"calendar invitation"_s,
                    .title = u"Design review"_s,
                    .start = AbsoluteTime{at("2026-03-12T17:00:00Z")},
                    .end = AbsoluteTime{at("2026-03-12T18:30:00Z")},
                    .timeZone = u"America/Los_Angeles"_s,
                    .url = QUrl(u"https://meet.google.com/abc-defg-hij"_s)};
  EventDraft draft = textDraft();
  applyStatedEvent(draft, event);
  EXPECT_EQ(draft.title, u"Design review"_s);
  EXPECT_EQ(draft.start, at("2026-03-12T17:00:00Z"));
  EXPECT_EQ(draft.end, at("2026-03-12T18:30:00Z"));
  EXPECT_EQ(draft.timeZoneIdentifier, u"America/Los_Angeles"_s);
  EXPECT_EQ(draft.location, u"Lobby"_s);  // the part states none: the text's stays
  EXPECT_EQ(draft.url, QUrl(u"https://meet.google.com/abc-defg-hij"_s));
  // The source records the provenance and the stated value as text, with the start written in UTC.
  EXPECT_EQ(draft.sources[EventField::start],
            FieldSource::heuristic(u"calendar invitation"_s, u"2026-03-12T17:00:00Z"_s));
  EXPECT_EQ(draft.sources[EventField::title], FieldSource::heuristic(u"calendar invitation"_s, u"Design review"_s));
  EXPECT_EQ(draft.notes, u"the message"_s);
}

// For a booking, a link taken from the text is removed together with its source, while a link that
// the booking itself states is kept.
TEST(StatedEventTest, ABookingHasNoLinkButTheOneItStates) {
  EventDraft draft = textDraft();
  draft.url = EventLink(u"https://hotel.example/myreservations?bn=4471"_s);
  draft.sources[EventField::url] = FieldSource::dataDetector(draft.url->text);
  StatedEvent booking{.provenance = u"event markup"_s, .title = u"Hotel Alpina"_s, .booking = true};
  applyStatedEvent(draft, booking);
  EXPECT_EQ(draft.url, std::nullopt);
  EXPECT_FALSE(draft.sources.contains(EventField::url));

  booking.url = EventLink(u"https://hotel.example/stay?id=4471%3a2"_s);
  applyStatedEvent(draft, booking);
  EXPECT_EQ(draft.url, EventLink(u"https://hotel.example/stay?id=4471%3a2"_s));
}

TEST(StatedEventTest, DaysAndFloatingTimesCountInTheDraftsZone) {
  struct Case {
    StatedTime start;
    std::optional<StatedTime> end;
    Instant expectedStart;
    Instant expectedEnd;
    bool allDay;
  };
  // New York is UTC-5 before the clock change and UTC-4 after it, so the whole day of the change
  // runs from 05:00 to 04:00 UTC, which is 23 hours. A two-day stay ends at the start of its end
  // day. A floating 19:00 is 23:00 UTC and, with no end, lasts one hour. An end before the start
  // is replaced by that same one-hour default.
  const Case cases[] = {
      // The day daylight-saving time begins has 23 hours.
      {WholeDay{QDate(2026, 3, 8)}, std::nullopt, at("2026-03-08T05:00:00Z"), at("2026-03-09T04:00:00Z"), true},
      {WholeDay{QDate(2026, 3, 20)}, WholeDay{QDate(2026, 3, 22)}, at("2026-03-20T04:00:00Z"),
       at("2026-03-22T04:00:00Z"), true},
      {FloatingTime{QDate(2026, 3, 14), QTime(19, 0)}, std::nullopt, at("2026-03-14T23:00:00Z"),
       at("2026-03-15T00:00:00Z"), false},
      // An end before the start is not believed.
      {FloatingTime{QDate(2026, 3, 14), QTime(19, 0)}, FloatingTime{QDate(2026, 3, 14), QTime(18, 0)},
       at("2026-03-14T23:00:00Z"), at("2026-03-15T00:00:00Z"), false},
  };
  for (const Case& c : cases) {
    EventDraft draft = textDraft();
    applyStatedEvent(draft, {.provenance = u"event markup"_s, .start = c.start, .end = c.end});
    EXPECT_EQ(draft.start, c.expectedStart) << statedTimeText(c.start).toStdString();
    EXPECT_EQ(draft.end, c.expectedEnd) << statedTimeText(c.start).toStdString();
    EXPECT_EQ(draft.allDay, c.allDay);
    // Only the times change; the zone and title keep their guesses because the stated event gives
    // none.
    EXPECT_EQ(draft.timeZoneIdentifier, u"America/New_York"_s);
    EXPECT_EQ(draft.title, u"Hi all"_s);
  }
}

// A cancelled event with no other fields leaves the start and its source untouched, and only the
// notes gain a leading sentence.
TEST(StatedEventTest, CancellationIsSaidFirstInTheNotes) {
  EventDraft draft = textDraft();
  applyStatedEvent(draft, {.provenance = u"calendar invitation"_s, .cancelled = true});
  EXPECT_EQ(draft.notes, u"This event has been cancelled.\n\nthe message"_s);
  EXPECT_EQ(draft.start, at("2026-03-10T14:00:00Z"));
  EXPECT_EQ(draft.sources[EventField::start], FieldSource::chrono(u"Tuesday"_s, 0.8));
}

}  // namespace
}  // namespace quorbel
