/*
 * Tests CalendarStores, which offers several vdir stores as one and gives each store's calendar
 * identifiers that store's prefix: "desk:" for the first and none for the second. Each test works
 * in a temporary home whose desk and local folders appear only when a store sets itself up. The
 * tests check that access is asked of the stores in turn and that a store unable to create its
 * folder is passed over. They also check that listing, saving and querying reach the store whose
 * prefix an identifier carries.
 */
#include "CalendarTestSupport.h"
#include "calendar/CalendarStores.h"
#include "calendar/VdirStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quorbel {
namespace {

using testing::march10At1400Berlin;

// Two real vdir stores offered as one: "desk:" stands for the desktop's store.
class CalendarStoresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
  }

  QString at(const QString& relative) const { return QDir(home.path()).filePath(relative); }

  // Creates a calendar folder holding a displayname file with the given name; a failed assert ends
  // only this helper.
  void makeCalendar(const QString& folder, const QByteArray& name) const {
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile file(QDir(folder).filePath(QStringLiteral("displayname")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(name);
  }

  // Flattens the calendars to "identifier=title" strings so one comparison checks both.
  QStringList identifiers(const QList<StoreCalendar>& calendars) const {
    QStringList result;
    for (const StoreCalendar& calendar : calendars) result.append(calendar.identifier + u'=' + calendar.title);
    return result;
  }

  QTemporaryDir home;
  std::shared_ptr<VdirStore> desk = std::make_shared<VdirStore>(at(QStringLiteral("desk")));
  std::shared_ptr<VdirStore> local = std::make_shared<VdirStore>(at(QStringLiteral("local")));
  // The order matters: the desk store is asked first and wins when identifiers collide, and the
  // empty prefix leaves local's identifiers unchanged.
  CalendarStores stores{{{QStringLiteral("desk:"), desk}, {QString(), local}}};
};

TEST_F(CalendarStoresTest, AccessIsAskedInTurnSoOnlyTheStoreInUseMakesACalendar) {
  // Full access sets up the first store only, which creates a "personal" calendar; the local
  // folder is never made.
  ASSERT_EQ(stores.requestFullAccessToEvents(), true);
  EXPECT_EQ(identifiers(stores.eventCalendars()), QStringList{QStringLiteral("desk:personal=Personal")});
  EXPECT_FALSE(QFileInfo::exists(at(QStringLiteral("local"))));

  // The first store cannot be used: the next one answers and sets itself up.
  QTemporaryDir other;
  // A plain file named "desk" makes the path below it impossible to create, so the blocked store
  // cannot set itself up. The local store answers instead, and its calendar's identifier has no
  // prefix.
  QFile blocker(QDir(other.path()).filePath(QStringLiteral("desk")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  const auto blocked = std::make_shared<VdirStore>(blocker.fileName() + QStringLiteral("/calendars"));
  CalendarStores fallback{{{QStringLiteral("desk:"), blocked}, {QString(), local}}};
  ASSERT_EQ(fallback.requestWriteOnlyAccessToEvents(), true);
  EXPECT_EQ(fallback.defaultCalendarForNewEvents()->identifier, QStringLiteral("personal"));

  CalendarStores neither{{{QStringLiteral("desk:"), blocked}}};
  // With only the blocked store, access is refused as false rather than reported as an error.
  EXPECT_EQ(neither.requestFullAccessToEvents(), false);
}

TEST_F(CalendarStoresTest, IdentifiersStayApartAndEachCallReachesTheCalendarsOwnStore) {
  makeCalendar(at(QStringLiteral("desk/work")), "Work");
  makeCalendar(at(QStringLiteral("local/work")), "Work (khal)");
  // Reads like the desktop's Work calendar: the earlier store's is the one offered.
  makeCalendar(at(QStringLiteral("local/desk:work")), "Shadowed");
  EXPECT_EQ(identifiers(stores.eventCalendars()),
            (QStringList{QStringLiteral("desk:work=Work"), QStringLiteral("work=Work (khal)")}));
  EXPECT_EQ(stores.defaultCalendarForNewEvents()->identifier, QStringLiteral("desk:work"));

  const struct {
    QString calendar;
    QString folder;
  } saves[] = {{QStringLiteral("desk:work"), at(QStringLiteral("desk/work"))},
               {QStringLiteral("work"), at(QStringLiteral("local/work"))}};
  for (const auto& save : saves) {
    SCOPED_TRACE(save.calendar.toStdString());
    StoreEvent event = stores.makeEvent();
    // Only the identifier is filled in, because choosing the store relies on it alone.
    event.calendar = StoreCalendar{save.calendar, {}, {}, {}};
    event.title = save.calendar;
    event.start = march10At1400Berlin;
    event.end = march10At1400Berlin + 3600;
    event.timeZoneIdentifier = QStringLiteral("Europe/Berlin");
    ASSERT_TRUE(stores.save(event).has_value());
    // The .ics file lands in the folder of the store that the prefix names.
    EXPECT_EQ(QDir(save.folder).entryList({QStringLiteral("*.ics")}).size(), 1);

    const QList<StoreEvent> found = stores.events(
        stores.predicateForEvents(march10At1400Berlin, march10At1400Berlin + 60, QList<StoreCalendar>{*event.calendar},
                                  QStringLiteral("Europe/Berlin")));
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].title, save.calendar);
    EXPECT_EQ(found[0].calendar->identifier, save.calendar);
  }
  // A query without calendars spans both stores and finds the two events just saved.
  EXPECT_EQ(stores
                .events(stores.predicateForEvents(march10At1400Berlin, march10At1400Berlin + 60, std::nullopt,
                                                  QStringLiteral("Europe/Berlin")))
                .size(),
            2);

  StoreEvent stray = stores.makeEvent();
  stray.calendar = StoreCalendar{QStringLiteral("desk:holidays"), {}, {}, {}};
  stray.start = march10At1400Berlin;
  stray.end = march10At1400Berlin + 3600;
  // A prefixed identifier that its store does not know fails with "not found".
  EXPECT_EQ(stores.save(stray), std::unexpected(PlatformError{QStringLiteral("The calendar was not found.")}));
}

}  // namespace
}  // namespace quorbel
