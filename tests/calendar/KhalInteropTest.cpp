/*
 * Checks that Quorbel and khal agree in both directions. Events saved through CalendarService into
 * the vdir store are listed by khal at the expected Berlin times, and events khal creates are
 * found by the service's conflict query. The fixture points XDG_DATA_HOME and XDG_RUNTIME_DIR at
 * the khal home before building the store, so both programs share one data folder.
 */
#include "CalendarTestSupport.h"
#include "KhalHome.h"
#include "calendar/CalendarService.h"
#include "calendar/ICSExporter.h"
#include "calendar/VdirStore.h"
#include "calendar/XdgOpener.h"

#include <QDir>

#include <gtest/gtest.h>

namespace quorbel {
namespace {

using testing::march10At1400Berlin;

// khal itself, in a home of its own: its configuration points at the
// calendar Quorbel's store makes, in the same XDG data folder.
class KhalInteropTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    qputenv("XDG_DATA_HOME", home.dataHome().toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    // The store is built after the environment is set because defaultRoot follows XDG_DATA_HOME.
    // Full access then creates the personal folder that the khal configuration names.
    store = std::make_shared<VdirStore>(VdirStore::defaultRoot());
    ASSERT_EQ(store->requestFullAccessToEvents(), true);
    home.configure(QDir(VdirStore::defaultRoot()).filePath(QStringLiteral("personal")));
  }

  QString khal(const QStringList& arguments) { return home.run(arguments); }

  CalendarService service() {
    // Each call builds a fresh service, and every service shares the fixture's one store.
    return CalendarService(store, std::make_shared<ICSExporter>(), std::make_shared<XdgOpener>());
  }

  testing::KhalHome home;
  std::shared_ptr<VdirStore> store;
};

TEST_F(KhalInteropTest, KhalListsWhatQuorbelSavesAtTheRightLocalTime) {
  EventDraft berlin = blankDraft(QStringLiteral("Bring the slides"), testing::berlin);
  berlin.title = QStringLiteral("Planning, round 2");
  berlin.start = march10At1400Berlin;
  berlin.timeZoneIdentifier = QStringLiteral("Europe/Berlin");
  // 08:00 in New York is 13:00 in Berlin that day.
  EventDraft newYork = berlin;
  newYork.title = QStringLiteral("Call with New York");
  // From 13:00 to 13:30 Berlin. Although the event's zone is New York, khal must show it in its
  // own Berlin time.
  newYork.start = march10At1400Berlin - 3600;
  newYork.end = march10At1400Berlin - 1800;
  newYork.timeZoneIdentifier = QStringLiteral("America/New_York");
  EventDraft allDay = berlin;
  allDay.title = QStringLiteral("Offsite");
  allDay.start = testing::march10MidnightBerlin;
  allDay.allDay = true;
  // Each draft must be saved to the store, not handed off elsewhere. The all-day copy is expected
  // with empty start and end times in the list format, hence the match on "- Offsite".
  for (const EventDraft& draft : {berlin, newYork, allDay}) {
    ASSERT_EQ(service().save(draft, std::nullopt).result(), CalendarSaveOutcome(SavedToStore{}));
  }

  // Lists one day from the test date, each event formatted as start-end title.
  const QString listed =
      khal({QStringLiteral("list"), QStringLiteral("--format"), QStringLiteral("{start-time}-{end-time} {title}"),
            QStringLiteral("2026-03-10"), QStringLiteral("1d")});
  EXPECT_TRUE(listed.contains(QStringLiteral("13:00-13:30 Call with New York"))) << listed.toStdString();
  EXPECT_TRUE(listed.contains(QStringLiteral("14:00-15:00 Planning, round 2"))) << listed.toStdString();
  EXPECT_TRUE(listed.contains(QStringLiteral("- Offsite"))) << listed.toStdString();
}

TEST_F(KhalInteropTest, EventsKhalWritesAreFoundByTheConflictQuery) {
  // khal writes an event from 14:30 to 15:30 and a weekly series from 13:30 to 14:15 that started
  // two weeks earlier. The draft at 14:00 overlaps both.
  khal({QStringLiteral("new"), QStringLiteral("-a"), QStringLiteral("personal"), QStringLiteral("2026-03-10"),
        QStringLiteral("14:30"), QStringLiteral("15:30"), QStringLiteral("Dentist")});
  khal({QStringLiteral("new"), QStringLiteral("-a"), QStringLiteral("personal"), QStringLiteral("-r"),
        QStringLiteral("weekly"), QStringLiteral("2026-02-24"), QStringLiteral("13:30"), QStringLiteral("14:15"),
        QStringLiteral("Standup")});

  EventDraft draft = blankDraft({}, testing::berlin);
  draft.start = march10At1400Berlin;
  // Results are expected in start order. The calendar title comes from the Personal display name
  // the store wrote on first access.
  const auto found = service().conflicts(draft, QStringLiteral("personal")).result();
  ASSERT_TRUE(found.has_value()) << description(found.error()).toStdString();
  ASSERT_EQ(found->size(), 2);
  EXPECT_EQ(found->at(0).title, QStringLiteral("Standup"));
  EXPECT_EQ(found->at(0).start, march10At1400Berlin - 1800);
  EXPECT_EQ(found->at(1).title, QStringLiteral("Dentist"));
  EXPECT_EQ(found->at(1).start, march10At1400Berlin + 1800);
  EXPECT_EQ(found->at(1).end, march10At1400Berlin + 5400);
  EXPECT_EQ(found->at(1).calendarTitle, QStringLiteral("Personal"));
}

}  // namespace
}  // namespace quorbel
