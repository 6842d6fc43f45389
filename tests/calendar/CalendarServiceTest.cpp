/*
 * Tests CalendarService against an in-memory event store, a recording workspace and either the
 * real ICS exporter or one whose exports always fail. Each test sets the fake store's answers,
 * builds a service over the shared store and workspace, and checks the returned value. It also
 * checks what the store was asked: which access kind, which query predicate and which saved event.
 * service() builds a new service for each step while the store persists, so recorded requests and
 * predicates pile up across calls within one test. The failure tests check that a failed store
 * save falls back to an exported ICS file that is opened in the workspace.
 */
#include "CalendarServiceFakes.h"
#include "CalendarTestSupport.h"
#include "calendar/CalendarService.h"
#include "calendar/ICSExporter.h"
#include "core/TimeZones.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace quorbel {
namespace {

using testing::FailingExporter;
using testing::march10At1400Berlin;
using testing::RecordingWorkspace;

// An in-memory store that answers as configured and records what it was asked.
class FakeEventStore final : public EventStoreProviding {
 public:
  // Each answer field is returned unchanged by the matching override, so a test sets true, false
  // or an error before calling the service; saveResult starts as success.
  std::expected<bool, PlatformError> writeOnlyAccess = true;
  std::expected<bool, PlatformError> fullAccess = true;
  std::optional<StoreCalendar> defaultCalendar;
  QList<StoreCalendar> calendars;
  QList<StoreEvent> storedEvents;
  std::expected<void, PlatformError> saveResult;

  // requests holds "write-only" or "full" for each access request, in call order; predicates holds
  // every query the service made, and saved holds every event handed to save.
  QStringList requests;
  // mutable because events() is const but must still record the predicate it received.
  mutable QList<EventPredicate> predicates;
  QList<StoreEvent> saved;

  std::expected<bool, PlatformError> requestWriteOnlyAccessToEvents() override {
    requests.append(QStringLiteral("write-only"));
    return writeOnlyAccess;
  }
  std::expected<bool, PlatformError> requestFullAccessToEvents() override {
    requests.append(QStringLiteral("full"));
    return fullAccess;
  }
  std::optional<StoreCalendar> defaultCalendarForNewEvents() const override { return defaultCalendar; }
  QList<StoreCalendar> eventCalendars() const override { return calendars; }
  // The predicate does no filtering here: every stored event is returned, so any overlap filtering
  // the tests observe is done by the service.
  QList<StoreEvent> events(const EventPredicate& predicate) const override {
    predicates.append(predicate);
    return storedEvents;
  }
  // Every new event carries the identifier "new-event", which the save tests compare against.
  StoreEvent makeEvent() override {
    StoreEvent event;
    event.identifier = QStringLiteral("new-event");
    return event;
  }
  std::expected<void, PlatformError> save(const StoreEvent& event) override {
    saved.append(event);
    return saveResult;
  }
};

// Builds a calendar with the given id, title and account source; the last field stays empty, so a
// test sets a color afterwards where it needs one.
StoreCalendar calendar(const QString& id, const QString& title, std::optional<QString> source = std::nullopt) {
  return {id, title, std::move(source), std::nullopt};
}

// The title doubles as identifier, and each such event sits in the "work"/"Work" calendar; tests
// clear fields afterwards to model incomplete events.
StoreEvent event(const QString& title, Instant start, Instant end) {
  StoreEvent stored;
  stored.identifier = title;
  stored.title = title;
  stored.start = start;
  stored.end = end;
  stored.calendar = calendar(QStringLiteral("work"), QStringLiteral("Work"));
  return stored;
}

// blankDraft gives notes "notes" in Berlin's zone; the end defaults to none so tests can see how
// the service fills in a missing end.
EventDraft draftAt(std::optional<Instant> start, std::optional<Instant> end = std::nullopt) {
  EventDraft draft = blankDraft(QStringLiteral("notes"), testing::berlin);
  draft.title = QStringLiteral("Review");
  draft.start = start;
  draft.end = end;
  return draft;
}

class CalendarServiceTest : public ::testing::Test {
 protected:
  // Points XDG_RUNTIME_DIR at a fresh temporary folder before any service is built, so each test
  // starts from its own empty runtime folder.
  void SetUp() override {
    ASSERT_TRUE(runtime.isValid());
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
  }

  // A new service per call, but over the fixture's shared store and workspace, so anything the
  // fake records survives between calls.
  CalendarService service(std::shared_ptr<const ICSExporting> exporter = std::make_shared<ICSExporter>()) {
    return CalendarService(store, std::move(exporter), workspace);
  }

  // Empty on success, otherwise the error's description, so one EXPECT_EQ covers both the success
  // and the failure case.
  QString errorText(const auto& result) { return result ? QString() : description(result.error()); }

  QTemporaryDir runtime;
  std::shared_ptr<FakeEventStore> store = std::make_shared<FakeEventStore>();
  std::shared_ptr<RecordingWorkspace> workspace = std::make_shared<RecordingWorkspace>();
};

// The default (Zoo) comes first despite its title. The rest sort by title regardless of case, and
// the two "Work" titles are then ordered by account, Home before Office. Account names are
// trimmed, and one made only of spaces becomes none.
TEST_F(CalendarServiceTest, ListingPutsTheDefaultFirstThenSortsByTitleAndAccount) {
  store->calendars = {calendar(QStringLiteral("w2"), QStringLiteral("work"), QStringLiteral("  Office \n")),
                      calendar(QStringLiteral("z"), QStringLiteral("Zoo")),
                      calendar(QStringLiteral("w1"), QStringLiteral("Work"), QStringLiteral("Home")),
                      calendar(QStringLiteral("a"), QStringLiteral("Archive"), QStringLiteral("  "))};
  store->calendars[1].color = CalendarSwatch{1, 0.5, 0, 1};
  store->defaultCalendar = store->calendars[1];
  const auto listed = service().availableCalendars().result();
  ASSERT_TRUE(listed.has_value());
  const QList<CalendarChoice> expected = {
      {QStringLiteral("z"), QStringLiteral("Zoo"), std::nullopt, CalendarSwatch{1, 0.5, 0, 1}, true},
      {QStringLiteral("a"), QStringLiteral("Archive"), std::nullopt, std::nullopt, false},
      {QStringLiteral("w1"), QStringLiteral("Work"), QStringLiteral("Home"), std::nullopt, false},
      {QStringLiteral("w2"), QStringLiteral("work"), QStringLiteral("Office"), std::nullopt, false},
  };
  EXPECT_EQ(*listed, expected);
  // Listing asks for full access once and never for write-only.
  EXPECT_EQ(store->requests, QStringList{QStringLiteral("full")});

  // Without a default nothing is marked and the titles alone decide.
  store->defaultCalendar.reset();
  const auto unmarked = service().availableCalendars().result();
  ASSERT_TRUE(unmarked.has_value());
  EXPECT_EQ(unmarked->first().id, QStringLiteral("a"));
  EXPECT_TRUE(std::none_of(unmarked->begin(), unmarked->end(), [](const auto& c) { return c.isDefault; }));
}

// Three separate failures: denied access gives a fixed message, a store error passes its own text
// through, and granted access with an empty calendar list reports that no calendars are writable.
TEST_F(CalendarServiceTest, ListingFailsWithoutAccessOrCalendars) {
  store->fullAccess = false;
  EXPECT_EQ(errorText(service().availableCalendars().result()), QStringLiteral("Calendar permission was denied."));
  store->fullAccess = std::unexpected(PlatformError{QStringLiteral("The store is locked.")});
  EXPECT_EQ(errorText(service().availableCalendars().result()), QStringLiteral("The store is locked."));
  store->fullAccess = true;
  EXPECT_EQ(errorText(service().availableCalendars().result()), QStringLiteral("No writable calendars are available."));
}

// The account is added only when it differs from the trimmed title ignoring case: " Work " with
// "WORK" shows just "Work", but "Café" with "Cafe" differs, so accents count.
TEST_F(CalendarServiceTest, DisplayNameAddsADifferentAccountAndTheDefaultMark) {
  const QList<std::pair<CalendarChoice, QString>> cases = {
      {{QStringLiteral("1"), QStringLiteral("Home"), QStringLiteral("iCloud"), std::nullopt, true},
       QStringLiteral("Home (iCloud) - default")},
      {{QStringLiteral("2"), QStringLiteral(" Work "), QStringLiteral("WORK"), std::nullopt, false},
       QStringLiteral("Work")},
      {{QStringLiteral("3"), QStringLiteral("Team"), std::nullopt, std::nullopt, false}, QStringLiteral("Team")},
      {{QStringLiteral("4"), QStringLiteral("Caf\u00e9"), QStringLiteral("Cafe"), std::nullopt, false},
       QStringLiteral("Caf\u00e9 (Cafe)")},
  };
  for (const auto& [choice, name] : cases) EXPECT_EQ(choice.displayName(), name);
}

// The draft has no end, so the query spans one hour (ten to ten+3600) in the default calendar,
// since "gone" matches no listed calendar. "later" starts at ten+3600 and "before" ends at ten;
// both only touch the draft and are dropped. "endless" has no end and is dropped too, while
// "overlapping end" at ten+3540 is kept.
TEST_F(CalendarServiceTest, ConflictsAreEventsThatOverlapTheDraftNotThoseThatTouchIt) {
  constexpr Instant ten = march10At1400Berlin;
  store->defaultCalendar = calendar(QStringLiteral("home"), QStringLiteral("Home"));
  StoreEvent untitled = event(QStringLiteral(" \n"), ten + 1800, ten + 2400);
  untitled.identifier.reset();
  untitled.calendar.reset();
  StoreEvent endless = event(QStringLiteral("endless"), ten, ten + 60);
  endless.end.reset();
  store->storedEvents = {event(QStringLiteral("later"), ten + 3600, ten + 7200),
                         event(QStringLiteral("overlapping end"), ten + 3540, ten + 5400),
                         event(QStringLiteral("before"), ten - 3600, ten),
                         untitled,
                         endless,
                         event(QStringLiteral("same start"), ten + 1800, ten + 1900)};
  const auto found = service().conflicts(draftAt(ten), QStringLiteral("gone")).result();
  ASSERT_TRUE(found.has_value());
  ASSERT_EQ(store->predicates.size(), 1);
  EXPECT_EQ(store->predicates[0],
            (EventPredicate{ten, ten + 3600, QList<StoreCalendar>{*store->defaultCalendar}, testing::berlin}));
  ASSERT_EQ(found->size(), 3);
  // An event with a blank title, no identifier and no calendar is reported as "Untitled event" in
  // "Calendar", with a generated identifier of 36 characters.
  EXPECT_EQ(found->at(0).title, QStringLiteral("Untitled event"));
  EXPECT_EQ(found->at(0).calendarTitle, QStringLiteral("Calendar"));
  EXPECT_EQ(found->at(0).id.size(), 36);
  // Results are ordered by start, so "overlapping end" comes last although it is second in the
  // store; of the two starting at ten+1800, the untitled one is expected first.
  EXPECT_EQ(found->at(1), (CalendarConflict{QStringLiteral("same start"), QStringLiteral("same start"), ten + 1800,
                                            ten + 1900, false, QStringLiteral("Work")}));
  EXPECT_EQ(found->at(2).title, QStringLiteral("overlapping end"));
}

TEST_F(CalendarServiceTest, ConflictWindowsFollowTheDraftsLength) {
  constexpr Instant start = march10At1400Berlin;
  store->calendars = {calendar(QStringLiteral("work"), QStringLiteral("Work"))};
  store->storedEvents = {event(QStringLiteral("around"), start - 600, start + 600),
                         event(QStringLiteral("just after"), start + 30, start + 90),
                         event(QStringLiteral("next day"), start + 86'400, start + 90'000),
                         event(QStringLiteral("evening"), start + 20'000, start + 21'000)};

  // A draft that ends where it starts: the store is asked for one minute, and
  // only an event running across the start is a conflict.
  auto found = service().conflicts(draftAt(start, start), QStringLiteral("work")).result();
  ASSERT_TRUE(found.has_value());
  // A one-minute query, start to start+60. "just after" (start+30 to start+90) lies inside that
  // window but after the zero-length draft, so only "around" counts.
  EXPECT_EQ(store->predicates.back(),
            (EventPredicate{start, start + 60, QList<StoreCalendar>{store->calendars}, testing::berlin}));
  ASSERT_EQ(found->size(), 1);
  EXPECT_EQ(found->at(0).title, QStringLiteral("around"));

  // An all-day draft without an end covers 24 hours; with no calendar at all
  // the query spans every calendar.
  EventDraft allDay = draftAt(start);
  // All-day with no end gives a window of start to start+86400 with no calendar list. "next day"
  // starts exactly at start+86400 and only touches, which leaves "around", "just after" and
  // "evening".
  allDay.allDay = true;
  found = service().conflicts(allDay, std::nullopt).result();
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(store->predicates.back(), (EventPredicate{start, start + 86'400, std::nullopt, testing::berlin}));
  EXPECT_EQ(found->size(), 3);
}

// Without a start the service answers an empty list and asks the store for no access at all; with
// a start, denied full access becomes an error.
TEST_F(CalendarServiceTest, ConflictsNeedAStartAndAccess) {
  const auto none = service().conflicts(draftAt(std::nullopt), std::nullopt).result();
  ASSERT_TRUE(none.has_value());
  EXPECT_TRUE(none->isEmpty());
  EXPECT_TRUE(store->requests.isEmpty());
  store->fullAccess = false;
  EXPECT_EQ(errorText(service().conflicts(draftAt(march10At1400Berlin), std::nullopt).result()),
            QStringLiteral("Calendar permission was denied."));
}

// No calendar is chosen and a default exists, so only write-only access is asked.
TEST_F(CalendarServiceTest, SaveIntoTheDefaultCalendarAsksOnlyForWriteOnlyAccess) {
  store->defaultCalendar = calendar(QStringLiteral("home"), QStringLiteral("Home"));
  EventDraft draft = draftAt(march10At1400Berlin);
  draft.title = QStringLiteral("  ");
  draft.timeZoneIdentifier = QStringLiteral("Mars/Olympus");
  draft.location = QString();
  draft.url = EventLink(QStringLiteral("https://meet.example/x?next=%2fjoin%3aroom"));
  draft.createTeamsMeeting = true;
  EXPECT_EQ(service().save(draft, std::nullopt).result(), CalendarSaveOutcome(SavedToStore{}));
  EXPECT_EQ(store->requests, QStringList{QStringLiteral("write-only")});
  ASSERT_EQ(store->saved.size(), 1);
  StoreEvent expected;
  expected.identifier = QStringLiteral("new-event");
  expected.calendar = store->defaultCalendar;
  // A blank title becomes "Untitled Event" with a capital E, unlike the conflict list's "Untitled
  // event".
  expected.title = QStringLiteral("Untitled Event");
  expected.start = march10At1400Berlin;
  // A missing end becomes one hour after the start.
  expected.end = march10At1400Berlin + 3600;
  expected.timeZoneIdentifier = systemTimeZoneIdentifier();  // an unknown zone falls back
  expected.location = QString();
  expected.url = draft.url;  // as written: QUrl would spell the escapes in capitals
  // The Teams request is appended to the notes after a blank line.
  expected.notes = QStringLiteral("notes\n\nTeams meeting requested.");
  EXPECT_EQ(store->saved[0], expected);
  // A successful store save opens nothing in the workspace.
  EXPECT_TRUE(workspace->opened.isEmpty());
}

// A chosen calendar is looked up in the calendar list, so full access is asked and write-only
// access, which would be refused, never is. The all-day end two days later is kept as given.
TEST_F(CalendarServiceTest, SaveKeepsAMultiDayAllDayLengthInTheChosenCalendar) {
  store->calendars = {calendar(QStringLiteral("work"), QStringLiteral("Work"))};
  store->writeOnlyAccess = false;
  EventDraft draft = draftAt(march10At1400Berlin, march10At1400Berlin + 2 * 86'400);
  draft.allDay = true;
  EXPECT_EQ(service().save(draft, QStringLiteral("work")).result(), CalendarSaveOutcome(SavedToStore{}));
  EXPECT_EQ(store->requests, QStringList{QStringLiteral("full")});
  ASSERT_EQ(store->saved.size(), 1);
  EXPECT_EQ(store->saved[0].calendar, store->calendars[0]);
  EXPECT_EQ(store->saved[0].end, march10At1400Berlin + 2 * 86'400);
  EXPECT_TRUE(store->saved[0].allDay);
}

// Each store-side failure ends in an exported ICS file that exists on disk and is opened once in
// the workspace, with the store's reason carried along.
TEST_F(CalendarServiceTest, EveryStoreFailureFallsBackToAnOpenedFile) {
  store->calendars = {calendar(QStringLiteral("work"), QStringLiteral("Work"))};
  struct Case {
    std::optional<QString> calendarID;
    std::function<void(FakeEventStore&)> arrange;
    QString reason;
  };
  // The third case has no default calendar either, yet it expects the permission message, so
  // access is checked before the default calendar is looked up.
  const QList<Case> cases = {
      {std::nullopt, [](FakeEventStore&) {}, QStringLiteral("No default calendar is available.")},
      {QStringLiteral("gone"), [](FakeEventStore&) {}, QStringLiteral("The selected calendar is not available.")},
      {std::nullopt, [](FakeEventStore& s) { s.writeOnlyAccess = false; },
       QStringLiteral("Calendar permission was denied.")},
      {QStringLiteral("work"),
       [](FakeEventStore& s) { s.fullAccess = std::unexpected(PlatformError{QStringLiteral("Locked.")}); },
       QStringLiteral("Locked.")},
      {QStringLiteral("work"),
       [](FakeEventStore& s) { s.saveResult = std::unexpected(PlatformError{QStringLiteral("Read-only.")}); },
       QStringLiteral("Read-only.")},
  };
  for (const Case& c : cases) {
    *store = FakeEventStore();
    store->calendars = {calendar(QStringLiteral("work"), QStringLiteral("Work"))};
    c.arrange(*store);
    workspace->opened.clear();
    const CalendarSaveOutcome outcome = service().save(draftAt(march10At1400Berlin), c.calendarID).result();
    const auto* exported = std::get_if<ExportedICS>(&outcome);
    ASSERT_NE(exported, nullptr) << c.reason.toStdString();
    EXPECT_EQ(exported->reason, c.reason);
    EXPECT_TRUE(QFileInfo(exported->file.toLocalFile()).isFile());
    EXPECT_EQ(workspace->opened, QList<QUrl>{exported->file});
  }
}

TEST_F(CalendarServiceTest, WhenTheExportFailsTooNothingIsOpened) {
  // ExportFailed carries two reasons: why the store path failed and why the export failed. Without
  // a start, both fail on that alone.
  const CalendarSaveOutcome withoutStart = service().save(draftAt(std::nullopt), std::nullopt).result();
  EXPECT_EQ(withoutStart, CalendarSaveOutcome(
                              ExportFailed{QStringLiteral("A start date is required before creating an event."),
                                           QStringLiteral("A start date is required before exporting an ICS file.")}));
  store->defaultCalendar = calendar(QStringLiteral("home"), QStringLiteral("Home"));
  store->saveResult = std::unexpected(PlatformError{QStringLiteral("Read-only.")});
  // The store save fails and the exporter always fails, so both messages are reported and nothing
  // is opened.
  const CalendarSaveOutcome diskFull =
      service(std::make_shared<FailingExporter>()).save(draftAt(march10At1400Berlin), std::nullopt).result();
  EXPECT_EQ(diskFull, CalendarSaveOutcome(ExportFailed{QStringLiteral("Read-only."), QStringLiteral("Disk full.")}));
  EXPECT_TRUE(workspace->opened.isEmpty());
}

}  // namespace
}  // namespace quorbel
