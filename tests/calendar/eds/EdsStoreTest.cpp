/*
 * Integration tests of EdsStore against a real Evolution Data Server running in the session
 * EdsSession starts. A gtest global environment creates that one session before any test and drops
 * it after all of them. Each test builds a CalendarService that puts the eds: store ahead of a
 * VdirStore in a temporary folder, with a RecordingWorkspace that records what it is asked to
 * open. Events are seeded directly through libecal with addToCalendar, then read back through the
 * service, through eventsIn, or over HTTP from the Radicale server.
 */
#include "CalendarTestSupport.h"
#include "EdsSession.h"
#include "calendar/CalendarService.h"
#include "calendar/CalendarStores.h"
#include "calendar/ICSExporter.h"
#include "calendar/VdirStore.h"
#include "calendar/eds/EdsStore.h"
#include "calendar/eds/GObjectPointer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>
#include <libecal/libecal.h>

namespace quorbel {
namespace {

using testing::march10At1400Berlin;
using testing::march10MidnightBerlin;

// Records each URL the service asks to open, so tests can tell whether an exported file was handed
// over.
class RecordingWorkspace final : public WorkspaceOpening {
 public:
  void open(const QUrl& url) override { opened.append(url); }
  QList<QUrl> opened;
};

// One session for the whole program: the process keeps its first session bus.
testing::EdsSession* session = nullptr;

// A failed start only leaves session null instead of failing here; each test's SetUp then reports
// it.
class SessionEnvironment final : public ::testing::Environment {
 public:
  void SetUp() override {
    owned = testing::EdsSession::start();
    session = owned.get();
  }
  // The pointer is cleared first so nothing can reach the session after its processes have been
  // stopped.
  void TearDown() override {
    session = nullptr;
    owned.reset();
  }

 private:
  std::unique_ptr<testing::EdsSession> owned;
};

// Registering at namespace scope runs during static initialisation, before the tests run; gtest
// takes ownership of the environment.
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new SessionEnvironment);

// Puts iCalendar events straight into a calendar, as another program would.
void addToCalendar(const char* sourceUid, const char* components) {
  // Each call opens its own registry and client synchronously. ASSERT_TRUE in a void helper
  // returns only from the helper, so the calling test goes on but is marked failed.
  GObjectPointer<ESourceRegistry> registry(e_source_registry_new_sync(nullptr, nullptr));
  ASSERT_TRUE(registry);
  GObjectPointer<ESource> source(e_source_registry_ref_source(registry.get(), sourceUid));
  ASSERT_TRUE(source);
  // The maximum guint32 is passed as the wait for the backend to connect.
  GObjectPointer<EClient> client(e_cal_client_connect_sync(source.get(), E_CAL_CLIENT_SOURCE_TYPE_EVENTS,
                                                           static_cast<guint32>(-1), nullptr, nullptr));
  ASSERT_TRUE(client);
  // Parses the whole VCALENDAR; its VEVENTs are written in order, so a series must come before any
  // instance that changes it.
  GObjectPointer<ICalComponent> calendar(i_cal_component_new_from_string(components));
  ASSERT_TRUE(calendar);
  for (ICalComponent* event = i_cal_component_get_first_component(calendar.get(), I_CAL_VEVENT_COMPONENT);
       event != nullptr; event = i_cal_component_get_next_component(calendar.get(), I_CAL_VEVENT_COMPONENT)) {
    // The caller owns each child component returned, and GObjectPointer releases it at the end of
    // the iteration.
    GObjectPointer<ICalComponent> held(event);
    GError* error = nullptr;
    auto* calendarClient = E_CAL_CLIENT(client.get());
    // An instance of a series is a change of that series.
    const bool instance = e_cal_util_component_is_instance(event);
    // A failure's GError message is attached to the expectation; g_clear_error then frees it and
    // resets the pointer for the next event.
    EXPECT_TRUE(instance ? e_cal_client_modify_object_sync(calendarClient, event, E_CAL_OBJ_MOD_THIS,
                                                           E_CAL_OPERATION_FLAG_NONE, nullptr, &error)
                         : e_cal_client_create_object_sync(calendarClient, event, E_CAL_OPERATION_FLAG_NONE, nullptr,
                                                           nullptr, &error))
        << (error ? error->message : "");
    g_clear_error(&error);
  }
}

// With end left empty the service chooses the length; the save test reads such a draft back as one
// hour long.
EventDraft draftAt(Instant start, std::optional<Instant> end = std::nullopt) {
  EventDraft draft;
  draft.title = QStringLiteral("Piano lesson");
  draft.start = start;
  draft.end = end;
  draft.timeZoneIdentifier = QStringLiteral("Europe/Berlin");
  return draft;
}

class EdsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // ASSERT_NE in SetUp keeps the test body from running without a session.
    ASSERT_NE(session, nullptr) << "the test session did not start";
    ASSERT_TRUE(vdirHome.isValid());
  }

  QString vdirRoot() const { return QDir(vdirHome.path()).filePath(QStringLiteral("calendars")); }

  // The application's arrangement: the desktop's calendars first, the vdir beside them.
  CalendarService service() {
    // Calendar ids carry their member's prefix, as eds:work and khal show in the listing test.
    return CalendarService(std::make_shared<CalendarStores>(QList<CalendarStores::Member>{
                               {QStringLiteral("eds:"), eds},
                               {QString(), std::make_shared<VdirStore>(vdirRoot())},
                           }),
                           std::make_shared<ICSExporter>(), workspace);
  }

  QList<StoreEvent> eventsIn(const QString& calendar, Instant start, Instant end) const {
    // Queries the desktop store directly with the id without its eds: prefix; the other
    // StoreCalendar fields stay empty.
    return eds->events(eds->predicateForEvents(start, end, QList<StoreCalendar>{{calendar, {}, {}, {}}},
                                               QStringLiteral("Europe/Berlin")));
  }

  QTemporaryDir vdirHome;
  // One EdsStore per test, shared by every service() call in that test.
  std::shared_ptr<EdsStore> eds = std::make_shared<EdsStore>();
  std::shared_ptr<RecordingWorkspace> workspace = std::make_shared<RecordingWorkspace>();
};

TEST_F(EdsStoreTest, TheDesktopCalendarsAreOfferedWithTheirAccountsColoursAndDefaultBesideTheVdirOnes) {
  // An empty khal folder makes the vdir offer a khal calendar beside the desktop ones.
  ASSERT_TRUE(QDir().mkpath(QDir(vdirRoot()).filePath(QStringLiteral("khal"))));
  const auto calendars = service().availableCalendars().result();
  ASSERT_TRUE(calendars.has_value()) << description(calendars.error()).toStdString();
  QStringList names;
  for (const CalendarChoice& choice : *calendars) names.append(choice.id + QLatin1Char('=') + choice.displayName());
  // system-calendar and birthdays belong to the desktop store itself, while team and work come
  // from the files EdsSession wrote; "default" marks the default calendar.
  EXPECT_EQ(names, (QStringList{
                       QStringLiteral("eds:system-calendar=Personal (On This Computer) - default"),
                       QStringLiteral("eds:birthdays=Birthdays & Anniversaries (Contacts)"),
                       QStringLiteral("khal=khal"),
                       QStringLiteral("eds:team=Team"),
                       QStringLiteral("eds:work=Work (On This Computer)"),
                   }));
  const auto work = std::find_if(calendars->begin(), calendars->end(),
                                 [](const CalendarChoice& choice) { return choice.id == QStringLiteral("eds:work"); });
  ASSERT_NE(work, calendars->end());
  // work.source's rgb(51,102,204), scaled to 0..1 with full alpha.
  EXPECT_EQ(work->swatch, (CalendarSwatch{51 / 255.0, 102 / 255.0, 204 / 255.0, 1}));
  // With the desktop's store answering, no vdir calendar is made for a new user.
  EXPECT_FALSE(QFileInfo::exists(QDir(vdirRoot()).filePath(QStringLiteral("personal"))));
}

TEST_F(EdsStoreTest, ConflictsExpandAWeeklySeriesAndFollowAMovedOccurrence) {
  // Ten weekly one-hour occurrences at 13:00 UTC, one of which a RECURRENCE-ID instance moves two
  // hours later to 15:00 UTC.
  addToCalendar("work",
                "BEGIN:VCALENDAR\nBEGIN:VEVENT\nUID:weekly-sync\nSUMMARY:Weekly sync\n"
                "DTSTART:20260203T130000Z\nDTEND:20260203T140000Z\nRRULE:FREQ=WEEKLY;COUNT=10\nEND:VEVENT\n"
                "BEGIN:VEVENT\nUID:weekly-sync\nRECURRENCE-ID:20260317T130000Z\nSUMMARY:Weekly sync (moved)\n"
                "DTSTART:20260317T150000Z\nDTEND:20260317T160000Z\nEND:VEVENT\nEND:VCALENDAR\n");
  // Seconds in a week: 604800.
  constexpr Instant week = 7 * 86'400;
  const struct {
    const char* name;
    Instant draftStart;
    QStringList titles;
  } cases[] = {
      {"an occurrence of the series", march10At1400Berlin + 1800, {QStringLiteral("Weekly sync")}},
      {"the slot the moved occurrence left", march10At1400Berlin + week + 1800, {}},
      {"where it moved to", march10At1400Berlin + week + 2 * 3600, {QStringLiteral("Weekly sync (moved)")}},
      {"after the series ended", march10At1400Berlin + 10 * week, {}},
  };
  // 13:00 UTC is 14:00 in Berlin, so +1800 lands inside an occurrence. A week later that slot is
  // empty because the occurrence moved, two hours past it meets the moved one, and ten weeks on
  // lies beyond COUNT=10.
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // The draft has no end, so the service's default length decides the overlap.
    const auto conflicts = service().conflicts(draftAt(test.draftStart), QStringLiteral("eds:work")).result();
    ASSERT_TRUE(conflicts.has_value());
    QStringList titles;
    for (const CalendarConflict& conflict : *conflicts) {
      titles.append(conflict.title);
      EXPECT_EQ(conflict.calendarTitle, QStringLiteral("Work"));
    }
    EXPECT_EQ(titles, test.titles);
  }
}

TEST_F(EdsStoreTest, SavedEventsKeepTheirZoneAndAllDayEventsTheirDates) {
  EventDraft timed = draftAt(march10At1400Berlin);
  timed.timeZoneIdentifier = QStringLiteral("America/New_York");
  timed.location = QStringLiteral("Music school");
  timed.url = EventLink(QStringLiteral("https://example.org/lesson?from=%3amail"));
  // Two days after the midnight constant, marked all-day.
  EventDraft allDay = draftAt(march10MidnightBerlin + 2 * 86'400);
  allDay.title = QStringLiteral("Offsite");
  allDay.allDay = true;

  EXPECT_EQ(service().save(timed, QStringLiteral("eds:work")).result(), CalendarSaveOutcome(SavedToStore{}));
  // Without a calendar chosen the event goes to the desktop's default.
  EXPECT_EQ(service().save(allDay, std::nullopt).result(), CalendarSaveOutcome(SavedToStore{}));
  // Neither save fell back to an exported file.
  EXPECT_TRUE(workspace->opened.isEmpty());

  // A two-minute window around the start; the location test picks the saved draft out of any other
  // event with that title.
  const QList<StoreEvent> work = eventsIn(QStringLiteral("work"), march10At1400Berlin - 60, march10At1400Berlin + 60);
  const auto lesson = std::find_if(work.begin(), work.end(), [](const StoreEvent& event) {
    return event.title == QStringLiteral("Piano lesson") && event.location;
  });
  ASSERT_NE(lesson, work.end());
  EXPECT_EQ(lesson->start, march10At1400Berlin);
  // One hour after the start, though the draft gave no end.
  EXPECT_EQ(lesson->end, march10At1400Berlin + 3600);
  // The zone comes back as saved, not as the session's Europe/Berlin.
  EXPECT_EQ(lesson->timeZoneIdentifier, QStringLiteral("America/New_York"));
  EXPECT_EQ(lesson->location, QStringLiteral("Music school"));
  EXPECT_EQ(lesson->url, timed.url);  // the escapes as the source wrote them
  EXPECT_FALSE(lesson->allDay);

  // A one-day window; the all-day event ends at the next midnight.
  const QList<StoreEvent> personal = eventsIn(QStringLiteral("system-calendar"), march10MidnightBerlin + 2 * 86'400,
                                              march10MidnightBerlin + 3 * 86'400);
  ASSERT_EQ(personal.size(), 1);
  EXPECT_EQ(personal[0].title, QStringLiteral("Offsite"));
  EXPECT_TRUE(personal[0].allDay);
  EXPECT_EQ(personal[0].start, march10MidnightBerlin + 2 * 86'400);
  EXPECT_EQ(personal[0].end, march10MidnightBerlin + 3 * 86'400);
}

TEST_F(EdsStoreTest, AReadOnlyCalendarIsListedButNeverWritten) {
  // birthdays is read-only, so the service exports an ICS file instead and asks the workspace to
  // open it.
  const CalendarSaveOutcome outcome =
      service().save(draftAt(march10At1400Berlin), QStringLiteral("eds:birthdays")).result();
  const auto* exported = std::get_if<ExportedICS>(&outcome);
  ASSERT_NE(exported, nullptr);
  EXPECT_EQ(exported->reason, QStringLiteral("The calendar is read-only."));
  EXPECT_EQ(workspace->opened, QList<QUrl>{exported->file});
  // Nothing was written into the read-only calendar itself.
  EXPECT_TRUE(eventsIn(QStringLiteral("birthdays"), march10At1400Berlin, march10At1400Berlin + 3600).isEmpty());
}

TEST_F(EdsStoreTest, AnEventSavedIntoACalDavCalendarReachesTheServer) {
  EventDraft draft = draftAt(march10At1400Berlin + 4 * 3600);
  draft.title = QStringLiteral("Choir rehearsal");
  ASSERT_EQ(service().save(draft, QStringLiteral("eds:team")).result(), CalendarSaveOutcome(SavedToStore{}));
  QByteArray collection;
  // Sync to the server is asynchronous, so the collection is fetched every 200 ms for up to 20 s
  // until the event shows up.
  const QDeadlineTimer deadline(20'000);
  do {
    collection = testing::httpGet(session->teamCollectionUrl());
    if (collection.contains("SUMMARY:Choir rehearsal")) break;
    QThread::msleep(200);
  } while (!deadline.hasExpired());
  EXPECT_TRUE(collection.contains("SUMMARY:Choir rehearsal")) << collection.toStdString();
  // The draft's 14:00 plus four hours is 18:00 in Berlin, stored with its Berlin TZID.
  EXPECT_TRUE(collection.contains("DTSTART;TZID=Europe/Berlin:20260310T180000")) << collection.toStdString();
}

}  // namespace
}  // namespace quorbel
