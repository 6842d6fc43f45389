/*
 * Tests EventReviewViewModel over a CalendarService built from a fake event store, a recording
 * workspace and an ICS exporter. Edits are compared against the whole draft they should produce,
 * and labels against fixed strings. Asynchronous work such as calendar listing, conflict queries
 * and saves is checked by polling with settles() until the model's loading or saving flags clear.
 * The fixture's store, workspace and exporter can be changed before model() is called, since each
 * call builds a fresh CalendarService from their current values.
 */
#include "ReviewTestSupport.h"
#include "calendar/ICSExporter.h"
#include "review/EventReviewViewModel.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace quorbel {
namespace {

using testing::march10At1000Berlin;

constexpr Instant hour = 3600;
constexpr Instant day = 86400;

// A one-hour event at the reference instant in Berlin, with its start marked as parsed so an edit
// can be seen to replace that source.
EventDraft timedDraft() {
  EventDraft draft = blankDraft(QStringLiteral("notes"), QStringLiteral("Europe/Berlin"));
  draft.title = QStringLiteral("Planning");
  draft.start = march10At1000Berlin;
  draft.end = march10At1000Berlin + hour;
  draft.timeZoneIdentifier = QStringLiteral("Europe/Berlin");
  draft.sources[EventField::start] = FieldSource::chrono(QStringLiteral("March 10 at 10"), 0.82);
  return draft;
}

// Processes events until the condition holds or 10,000 ms pass; returning false on timeout lets
// ASSERT_TRUE stop the test.
bool settles(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 10'000); }

class EventReviewViewModelTest : public ::testing::Test {
 protected:
  std::shared_ptr<testing::FakeEventStore> store = std::make_shared<testing::FakeEventStore>();
  std::shared_ptr<testing::RecordingWorkspace> workspace = std::make_shared<testing::RecordingWorkspace>();
  std::shared_ptr<const ICSExporting> exporter = std::make_shared<ICSExporter>();

  // The image is empty and the document defaults to empty, which the summaries below read as no
  // OCR text.
  std::unique_ptr<EventReviewViewModel> model(EventDraft draft = timedDraft(), OCRDocument document = {}) {
    return std::make_unique<EventReviewViewModel>(QImage(), std::move(document), std::move(draft),
                                                  std::make_shared<CalendarService>(store, exporter, workspace));
  }

  // A model whose calendar list has arrived, with the first conflict query answered.
  std::unique_ptr<EventReviewViewModel> loadedModel(EventDraft draft = timedDraft()) {
    auto loaded = model(std::move(draft));
    loaded->requestCalendarContext();
    // This is an EXPECT because an ASSERT cannot return from a function with a value; a timeout is
    // reported, but the model is still returned.
    EXPECT_TRUE(settles([&] { return !loaded->isLoadingCalendars() && !loaded->isLoadingConflicts(); }));
    return loaded;
  }
};

// Each case starts from timedDraft with an old url and location, applies one setter, and expects
// exactly its change plus a userEdited source on its field. Any other altered field fails the
// whole-draft comparison.
TEST_F(EventReviewViewModelTest, EachEditStoresItsValueAndMarksOnlyItsField) {
  struct Case {
    const char* name;
    std::function<void(EventReviewViewModel&)> edit;
    EventField marked;
    std::function<void(EventDraft&)> expectedChange;
  };
  const QList<Case> cases = {
      {"title as typed", [](auto& m) { m.setTitle(QStringLiteral("  Review ")); }, EventField::title,
       [](EventDraft& d) { d.title = QStringLiteral("  Review "); }},
      {"location trimmed", [](auto& m) { m.setLocation(QStringLiteral(" Room 4\n")); }, EventField::location,
       [](EventDraft& d) { d.location = QStringLiteral("Room 4"); }},
      {"blank location absent", [](auto& m) { m.setLocation(QStringLiteral("   ")); }, EventField::location,
       [](EventDraft& d) { d.location = std::nullopt; }},
      {"zone", [](auto& m) { m.setTimeZoneIdentifier(QStringLiteral("Asia/Tokyo")); }, EventField::timeZone,
       [](EventDraft& d) { d.timeZoneIdentifier = QStringLiteral("Asia/Tokyo"); }},
      {"all-day on: a day from the start", [](auto& m) { m.setAllDay(true); }, EventField::allDay,
       [](EventDraft& d) {
         d.allDay = true;
         // Turning all-day on sets the end one day after the start, here 10:00 March 10 to 10:00
         // March 11.
         d.end = *d.start + day;
       }},
      {"teams", [](auto& m) { m.setCreateTeamsMeeting(true); }, EventField::teamsMeeting,
       [](EventDraft& d) { d.createTeamsMeeting = true; }},
      {"start past the end moves the end", [](auto& m) { m.setStart(march10At1000Berlin + 2 * hour); },
       EventField::start,
       [](EventDraft& d) {
         // The start moves past the old 11:00 end, so the end moves with it and keeps the one-hour
         // length: 12:00 to 13:00.
         d.start = march10At1000Berlin + 2 * hour;
         d.end = march10At1000Berlin + 3 * hour;
       }},
      {"start before the end keeps it", [](auto& m) { m.setStart(march10At1000Berlin + hour / 2); }, EventField::start,
       [](EventDraft& d) { d.start = march10At1000Berlin + hour / 2; }},
      {"start cleared", [](auto& m) { m.setStart(std::nullopt); }, EventField::start,
       [](EventDraft& d) { d.start = std::nullopt; }},
      {"end", [](auto& m) { m.setEnd(march10At1000Berlin + 5 * hour); }, EventField::end,
       [](EventDraft& d) { d.end = march10At1000Berlin + 5 * hour; }},
      {"url trimmed", [](auto& m) { m.setURL(QStringLiteral(" https://meet.example/a ")); }, EventField::url,
       [](EventDraft& d) { d.url = QUrl(QStringLiteral("https://meet.example/a")); }},
      {"url that does not parse", [](auto& m) { m.setURL(QStringLiteral("http://exa mple.com/[x")); }, EventField::url,
       [](EventDraft& d) { d.url = std::nullopt; }},
      {"notes as typed", [](auto& m) { m.setNotes(QStringLiteral(" n\n")); }, EventField::notes,
       [](EventDraft& d) { d.notes = QStringLiteral(" n\n"); }},
  };
  // Each case gets a fresh model, so no case sees another's edits.
  for (const Case& c : cases) {
    EventDraft start = timedDraft();
    start.url = QUrl(QStringLiteral("https://old.example"));
    start.location = QStringLiteral("Old place");
    auto viewModel = model(start);
    QSignalSpy changed(viewModel.get(), &EventReviewViewModel::draftChanged);
    c.edit(*viewModel);
    EventDraft expected = start;
    c.expectedChange(expected);
    expected.sources[c.marked] = FieldSource::userEdited();
    EXPECT_EQ(viewModel->draft(), expected) << c.name;
    EXPECT_GE(changed.count(), 1) << c.name;
  }
}

// Turning all-day off restores a one-hour end from the start, not the half-hour end set before it.
TEST_F(EventReviewViewModelTest, AllDaySwitchesSetTheEndFromTheStartWhateverItWas) {
  auto viewModel = model();
  viewModel->setEnd(march10At1000Berlin + hour / 2);
  viewModel->setAllDay(true);
  EXPECT_EQ(viewModel->draft().end, march10At1000Berlin + day);
  viewModel->setAllDay(false);
  EXPECT_EQ(viewModel->draft().end, march10At1000Berlin + hour);
}

TEST_F(EventReviewViewModelTest, AnAlternativeKeepsItsOwnSource) {
  auto viewModel = model();
  const FieldSource parser = FieldSource::chrono(QStringLiteral("Friday"), 0.7);
  // The alternative's start, missing end and all-day flag are all taken, and its parser source is
  // kept on all three fields instead of userEdited.
  viewModel->applyAlternative(
      {QUuid::createUuid(), QStringLiteral("Friday"), march10At1000Berlin + 3 * day, std::nullopt, true, parser});
  const EventDraft& draft = viewModel->draft();
  EXPECT_EQ(draft.start, march10At1000Berlin + 3 * day);
  EXPECT_EQ(draft.end, std::nullopt);
  EXPECT_TRUE(draft.allDay);
  for (const EventField field : {EventField::start, EventField::end, EventField::allDay}) {
    EXPECT_EQ(draft.sources.at(field), parser);
  }
}

TEST_F(EventReviewViewModelTest, ConfidenceAndTimeSummaries) {
  OCRDocument recognised;
  recognised.lines = {OCRLine{QStringLiteral("x"), {}, 0.999f, 0}};
  recognised.averageConfidence = 0.999f;
  // 0.999 shows as 99%, so the percentage is cut down rather than rounded; 0.873 gives 87%.
  EXPECT_EQ(model(timedDraft(), recognised)->confidenceLabel(), QStringLiteral("99% OCR confidence"));
  recognised.averageConfidence = 0.873f;
  EXPECT_EQ(model(timedDraft(), recognised)->confidenceLabel(), QStringLiteral("87% OCR confidence"));
  EXPECT_EQ(model()->confidenceLabel(), QStringLiteral("No OCR text"));
  EXPECT_EQ(model(timedDraft(), recognised)->lineCountLabel(), QStringLiteral("1 line"));
  EXPECT_EQ(model()->lineCountLabel(), QStringLiteral("0 lines"));
  EXPECT_EQ(model(timedDraft(), documentFromText(QStringLiteral("a\nb")))->lineCountLabel(), QStringLiteral("2 lines"));

  EventDraft draft = timedDraft();
  draft.end = std::nullopt;
  draft.timeZoneIdentifier = QStringLiteral("America/New_York");
  // 10:00 in Berlin is 5:00 in New York on March 10, 2026. A missing end is shown one hour after
  // the start, and U+202F separates the time from AM.
  EXPECT_EQ(model(draft)->timeSummary(), QStringLiteral("Mar 10, 2026, 5:00\u202fAM to Mar 10, 2026, 6:00\u202fAM"));
  draft.allDay = true;
  // An all-day event shows the date alone.
  EXPECT_EQ(model(draft)->timeSummary(), QStringLiteral("Mar 10, 2026"));
  draft.start = std::nullopt;
  EXPECT_EQ(model(draft)->timeSummary(), QStringLiteral("No start time selected"));
}

TEST_F(EventReviewViewModelTest, CalendarsLoadOnceAndTheDefaultIsChosen) {
  store->calendars = {testing::storeCalendar(QStringLiteral("a"), QStringLiteral("Alpha")),
                      testing::storeCalendar(QStringLiteral("b"), QStringLiteral("Beta")),
                      testing::storeCalendar(QStringLiteral("w"), QStringLiteral("Work"))};
  store->defaultCalendar = store->calendars[2];
  auto viewModel = loadedModel();
  // The store's default calendar is chosen over the first listed one, and the first conflict query
  // has already answered.
  EXPECT_EQ(viewModel->selectedCalendarID(), QStringLiteral("w"));
  EXPECT_EQ(viewModel->calendars().size(), 3);
  ASSERT_EQ(viewModel->conflicts().size(), 1);
  EXPECT_EQ(viewModel->conflicts()[0].title, testing::conflictTitleFor(march10At1000Berlin));

  store->calendars.append(testing::storeCalendar(QStringLiteral("late"), QStringLiteral("Late")));
  // A second request after a load is ignored: it starts no loading, and the calendar added
  // meanwhile does not appear 50 ms later.
  viewModel->requestCalendarContext();
  EXPECT_FALSE(viewModel->isLoadingCalendars());
  QTest::qWait(50);
  EXPECT_EQ(viewModel->calendars().size(), 3);

  store->defaultCalendar = std::nullopt;
  // Without a store default, the first listed calendar is selected.
  EXPECT_EQ(loadedModel()->selectedCalendarID(), QStringLiteral("a"));
}

// Without full access the listing fails, no calendar is selected, and later edits start no
// conflict query at all.
TEST_F(EventReviewViewModelTest, AFailedListingLeavesNoCalendarAndRunsNoQuery) {
  store->fullAccess = false;
  auto viewModel = loadedModel();
  EXPECT_TRUE(viewModel->calendars().isEmpty());
  EXPECT_EQ(viewModel->selectedCalendarID(), std::nullopt);
  EXPECT_EQ(viewModel->calendarStatusMessage(),
            QStringLiteral("Calendar preview needs full calendar access. Create can still fall back to an ICS file."));
  viewModel->setStart(march10At1000Berlin + day);
  EXPECT_FALSE(viewModel->isLoadingConflicts());
  EXPECT_TRUE(viewModel->conflicts().isEmpty());
  EXPECT_EQ(store->answeredQueries(), 0);
}

TEST_F(EventReviewViewModelTest, AFailedQueryShowsItsOwnReason) {
  store->calendars = {testing::storeCalendar(QStringLiteral("w"), QStringLiteral("Work"))};
  auto viewModel = loadedModel();
  ASSERT_FALSE(viewModel->conflicts().isEmpty());
  store->fullAccess = false;
  // The query failure clears the conflicts and shows the query's own reason, not the listing
  // message.
  viewModel->setStart(march10At1000Berlin + day);
  ASSERT_TRUE(settles([&] { return !viewModel->isLoadingConflicts(); }));
  EXPECT_TRUE(viewModel->conflicts().isEmpty());
  EXPECT_EQ(viewModel->calendarStatusMessage(), QStringLiteral("Calendar permission was denied."));
}

TEST_F(EventReviewViewModelTest, OnlyTheNewestConflictQueryPublishes) {
  store->calendars = {testing::storeCalendar(QStringLiteral("w"), QStringLiteral("Work"))};
  auto viewModel = loadedModel();
  // Queries now wait until open() is called with their start, so answers can be delivered out of
  // order.
  store->holdQueries();
  const QList<Instant> starts = {march10At1000Berlin + day, march10At1000Berlin + 2 * day,
                                 march10At1000Berlin + 3 * day};
  for (const Instant start : starts) viewModel->setStart(start);
  QSignalSpy published(viewModel.get(), &EventReviewViewModel::conflictsChanged);

  // An older answer arriving first changes nothing.
  store->open(starts[0]);
  // Two answers so far: the initial query from loadedModel and this stale one. The model stays
  // loading and publishes nothing.
  ASSERT_TRUE(settles([&] { return store->answeredQueries() == 2; }));
  QTest::qWait(100);
  EXPECT_TRUE(viewModel->isLoadingConflicts());
  EXPECT_EQ(published.count(), 0);

  store->open(starts[2]);
  ASSERT_TRUE(settles([&] { return !viewModel->isLoadingConflicts(); }));
  ASSERT_EQ(viewModel->conflicts().size(), 1);
  EXPECT_EQ(viewModel->conflicts()[0].title, testing::conflictTitleFor(starts[2]));

  // Nor does one arriving after the newest.
  store->open(starts[1]);
  // Four answers: the initial one plus the three edits. The late answer for the second start
  // changes nothing.
  ASSERT_TRUE(settles([&] { return store->answeredQueries() == 4; }));
  QTest::qWait(100);
  EXPECT_EQ(viewModel->conflicts()[0].title, testing::conflictTitleFor(starts[2]));
  EXPECT_EQ(published.count(), 1);
}

TEST_F(EventReviewViewModelTest, ASaveIntoTheStoreNamesTheCalendarAndClosesTheWindow) {
  store->calendars = {testing::storeCalendar(QStringLiteral("w"), QStringLiteral("Work"), QStringLiteral("iCloud"))};
  auto viewModel = loadedModel();
  int closed = 0;
  viewModel->closeWindow = [&] { ++closed; };
  QSignalSpy saving(viewModel.get(), &EventReviewViewModel::isSavingChanged);
  viewModel->createEvent();
  // Two isSavingChanged emissions are expected, one as saving begins and one as it ends.
  ASSERT_TRUE(settles([&] { return saving.count() == 2 && !viewModel->isSaving(); }));
  // The status names the calendar's title followed by its third storeCalendar value in
  // parentheses.
  EXPECT_EQ(viewModel->statusMessage(), QStringLiteral("Created event in Work (iCloud)."));
  EXPECT_EQ(closed, 1);
  ASSERT_EQ(store->savedEvents().size(), 1);
  EXPECT_EQ(store->savedEvents()[0].title, QStringLiteral("Planning"));
}

TEST_F(EventReviewViewModelTest, SaveOutcomesAsStatusLines) {
  const std::optional<CalendarChoice> none;
  const QUrl exported = QUrl::fromLocalFile(QStringLiteral("/run/q/Quorbel/Planning.ics"));
  const struct {
    CalendarSaveOutcome outcome;
    QString status;
  } cases[] = {
      {SavedToStore{}, QStringLiteral("Created event in Default calendar.")},
      // A reason's own full stop ends its sentence; a reason without one gets it.
      {ExportedICS{exported, QStringLiteral("Calendar permission was denied.")},
       QStringLiteral("Calendar save fell back to ICS: Calendar permission was denied. Opened Planning.ics.")},
      {ExportedICS{exported, QStringLiteral("The calendar folder was not found")},
       QStringLiteral("Calendar save fell back to ICS: The calendar folder was not found. Opened Planning.ics.")},
      {ExportedICS{exported, QStringLiteral("Is the disk full? ")},
       QStringLiteral("Calendar save fell back to ICS: Is the disk full? Opened Planning.ics.")},
      // Nothing was written, so no file is named.
      {ExportFailed{QStringLiteral("Calendar permission was denied."), QStringLiteral("Disk full.")},
       QStringLiteral("The event was not saved. Calendar: Calendar permission was denied. ICS file: Disk full.")},
      {ExportFailed{QStringLiteral("Calendar permission was denied"), QStringLiteral("Disk full")},
       QStringLiteral("The event was not saved. Calendar: Calendar permission was denied. ICS file: Disk full.")},
  };
  // No calendar choice is passed, so a store save names the default calendar. A reason gains a
  // full stop only if it lacks one, and trailing spaces are dropped.
  for (const auto& save : cases) EXPECT_EQ(saveStatusMessage(save.outcome, none), save.status);
}

TEST_F(EventReviewViewModelTest, AStoreFailureFallsBackToAnOpenedFileAndKeepsTheWindowOpen) {
  // Denying write-only access makes the store save fail, so the exporter writes an ICS file that
  // the workspace opens.
  store->writeOnlyAccess = false;
  auto viewModel = model();  // no calendars listed: the save goes to the default calendar
  int closed = 0;
  viewModel->closeWindow = [&] { ++closed; };
  viewModel->createEvent();
  ASSERT_TRUE(settles([&] { return !viewModel->isSaving(); }));
  ASSERT_EQ(workspace->opened.size(), 1);
  EXPECT_EQ(viewModel->statusMessage(), QStringLiteral("Calendar save fell back to ICS: Calendar permission was "
                                                       "denied. Opened ") +
                                            workspace->opened[0].fileName() + QLatin1Char('.'));
  // A fallback does not close the window.
  EXPECT_EQ(closed, 0);

  // Replacing the exporter affects only models built afterwards, since model() reads the member
  // when it builds the service.
  exporter = std::make_shared<testing::FailingExporter>();
  auto failing = model();
  failing->createEvent();
  ASSERT_TRUE(settles([&] { return !failing->isSaving(); }));
  EXPECT_FALSE(failing->statusMessage()->contains(QStringLiteral("Opened")));
  // The failed export opens nothing, so the workspace still holds only the earlier file.
  EXPECT_EQ(workspace->opened.size(), 1);
}

TEST_F(EventReviewViewModelTest, NoSaveWithoutAStart) {
  EventDraft draft = timedDraft();
  draft.start = std::nullopt;
  auto viewModel = model(draft);
  // Without a start, createEvent returns without saving or setting any status; the 50 ms wait
  // gives any queued work time to show itself.
  viewModel->createEvent();
  EXPECT_FALSE(viewModel->isSaving());
  QTest::qWait(50);
  EXPECT_EQ(viewModel->statusMessage(), std::nullopt);
  EXPECT_TRUE(store->savedEvents().isEmpty());
}

}  // namespace
}  // namespace quorbel
