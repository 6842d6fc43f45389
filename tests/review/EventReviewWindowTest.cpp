/*
 * Drives the real event review window through Qt's test input. It builds a view model over a
 * CalendarService and shows the view in a plain QWidget. It then finds controls by object name,
 * types or clicks as a user would, and checks the draft, the status line and what reached the
 * store. TemporaryDesktop points the XDG data and runtime folders at a temporary directory and
 * puts a recording xdg-open first on PATH, so saves land in a throwaway vdir store and anything
 * opened can be read back. Declare it before the ReviewWindow: it is then destroyed after the
 * window, and the environment still points at the temporary folders while the window goes away.
 */
#include "ReviewTestSupport.h"
#include "calendar/CalendarService.h"
#include "calendar/ICSExporter.h"
#include "calendar/VdirStore.h"
#include "calendar/XdgOpener.h"
#include "review/EventReviewView.h"
#include "review/EventReviewViewModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace quorbel {
namespace {

// Instants count seconds. march13 is three days and four hours later, 14:00 on the thirteenth, and
// march14 is one day after that.
constexpr Instant march10At1000Berlin = 1773133200;
constexpr Instant march13At1400Berlin = march10At1000Berlin + 3 * 86400 + 4 * 3600;
constexpr Instant march14At1400Berlin = march13At1400Berlin + 86400;

// A private home for one test: data, runtime folder and an xdg-open of the
// test's own on PATH that records what it was asked to open.
class TemporaryDesktop {
 public:
  TemporaryDesktop() {
    QDir(root.path()).mkpath(QStringLiteral("data"));
    QDir(root.path()).mkpath(QStringLiteral("runtime"));
    QDir(root.path()).mkpath(QStringLiteral("bin"));
    // The runtime folder gets owner-only read, write and search permission, the mode a runtime
    // directory is expected to have.
    QFile::setPermissions(path(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile opener(path(QStringLiteral("bin/xdg-open")));
    opener.open(QIODevice::WriteOnly);
    // The fake opener appends its first argument as one line to bin/opened beside itself, so
    // opened() can list every path or URL handed to xdg-open, in order.
    opener.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$(dirname \"$0\")/opened\"\n");
    opener.close();
    opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Previous values are kept in the order data, runtime, PATH, and the destructor writes them
    // back by the same indices.
    saved = {qgetenv("XDG_DATA_HOME"), qgetenv("XDG_RUNTIME_DIR"), qgetenv("PATH")};
    qputenv("XDG_DATA_HOME", path(QStringLiteral("data")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", path(QStringLiteral("runtime")).toUtf8());
    // Prepending bin makes this script the xdg-open that a child process finds first, while the
    // rest of PATH keeps working.
    qputenv("PATH", path(QStringLiteral("bin")).toUtf8() + ':' + saved[2]);
  }
  ~TemporaryDesktop() {
    qputenv("XDG_DATA_HOME", saved[0]);
    qputenv("XDG_RUNTIME_DIR", saved[1]);
    qputenv("PATH", saved[2]);
  }
  QString path(const QString& relative) const { return QDir(root.path()).filePath(relative); }
  QStringList opened() const {
    QFile record(path(QStringLiteral("bin/opened")));
    // No record file means nothing has been opened yet, so an empty list comes back; blank lines
    // are dropped by the split.
    if (!record.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(record.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }

 private:
  QTemporaryDir root;
  QList<QByteArray> saved;
};

// A one-hour Planning draft at 10:00 Berlin with a single alternative, Friday 14:00 to 15:00,
// which the window shows as a button carrying that text.
EventDraft draftWithAlternative() {
  EventDraft draft = blankDraft(QStringLiteral("Planning at 10"), QStringLiteral("Europe/Berlin"));
  draft.title = QStringLiteral("Planning");
  draft.start = march10At1000Berlin;
  draft.end = march10At1000Berlin + 3600;
  draft.timeZoneIdentifier = QStringLiteral("Europe/Berlin");
  draft.alternatives = {{QUuid::createUuid(), QStringLiteral("Friday at 2pm"), march13At1400Berlin,
                         march13At1400Berlin + 3600, false, FieldSource::chrono(QStringLiteral("Friday at 2pm"), 0.8)}};
  return draft;
}

template <typename Widget>
Widget* child(QWidget& window, const QString& name) {
  auto* found = window.findChild<Widget*>(name);
  EXPECT_NE(found, nullptr) << name.toStdString();
  return found;
}

// Members are built in declaration order: the view model first, then the window, then the view
// parented to the window, which deletes it. Destruction runs in reverse, so the view goes before
// the view model it reads.
struct ReviewWindow {
  EventReviewViewModel viewModel;
  QWidget window;
  EventReviewView* view;
  bool closed = false;

  ReviewWindow(EventDraft draft, std::shared_ptr<EventStoreProviding> store)
      : viewModel(QImage(), {}, std::move(draft),
                  std::make_shared<CalendarService>(std::move(store), std::make_shared<ICSExporter>(),
                                                    std::make_shared<XdgOpener>())),
        view(new EventReviewView(viewModel, &window)) {
    // closeWindow is how the view model asks to close. Recording the request in closed lets tests
    // wait for a successful create, which closes the window.
    viewModel.closeWindow = [this] {
      closed = true;
      window.close();
    };
    window.resize(view->sizeHint());
    window.show();
  }
};

TEST(EventReviewWindow, EditsInTheWindowReachTheSavedEvent) {
  const TemporaryDesktop desktop;
  ReviewWindow review(draftWithAlternative(), std::make_shared<VdirStore>(VdirStore::defaultRoot()));
  QWidget& window = review.window;
  auto* picker = child<QComboBox>(window, QStringLiteral("calendarPicker"));
  // Calendars load asynchronously, so the test waits at most 10 s for the picker to become enabled
  // before reading its default.
  ASSERT_TRUE(QTest::qWaitFor([&] { return picker->isEnabled(); }, 10'000));
  EXPECT_EQ(picker->currentText(), QStringLiteral("Personal - default"));

  // The alternative has no object name, so it is found by its label. If several buttons share the
  // label, the last one wins.
  QPushButton* alternative = nullptr;
  for (auto* button : window.findChildren<QPushButton*>()) {
    if (button->text() == QStringLiteral("Friday at 2pm")) alternative = button;
  }
  ASSERT_NE(alternative, nullptr);
  QTest::mouseClick(alternative, Qt::LeftButton);
  EXPECT_EQ(review.viewModel.draft().start, march13At1400Berlin);

  // Typing "3/14" over the whole date and tabbing away completes it with the year, 3/14/2026. The
  // time of day is kept, so the start becomes 14:00 on the fourteenth and is marked as edited by
  // the user.
  auto* date = child<QLineEdit>(window, QStringLiteral("startPickerDate"));
  date->setFocus();
  date->selectAll();
  QTest::keyClicks(date, QStringLiteral("3/14"));
  QTest::keyClick(date, Qt::Key_Tab);
  EXPECT_EQ(date->text(), QStringLiteral("3/14/2026"));
  EXPECT_EQ(review.viewModel.draft().start, march14At1400Berlin);
  EXPECT_EQ(review.viewModel.draft().sources.at(EventField::start), FieldSource::userEdited());

  auto* zones = child<QComboBox>(window, QStringLiteral("timeZonePicker"));
  zones->setFocus();
  const int tokyo = zones->findData(QStringLiteral("Asia/Tokyo"));
  ASSERT_GT(tokyo, zones->currentIndex());
  // Down is pressed once per row from the current zone to Tokyo, so each key moves the selection
  // by one row; the assert above guarantees Tokyo lies below.
  for (int step = zones->currentIndex(); step < tokyo; ++step) QTest::keyClick(zones, Qt::Key_Down);
  EXPECT_EQ(review.viewModel.draft().timeZoneIdentifier, QStringLiteral("Asia/Tokyo"));
  // Changing the zone keeps the instant: 14:00 Berlin is 13:00 UTC, which is 22:00 in Tokyo
  // (UTC+9). So the time field shows 10:00 PM and the date stays the fourteenth.
  EXPECT_EQ(date->text(), QStringLiteral("3/14/2026"));
  EXPECT_EQ(child<QLineEdit>(window, QStringLiteral("startPickerTime"))->text(), QStringLiteral("10:00 PM"));

  auto* create = child<QPushButton>(window, QStringLiteral("createEventButton"));
  // Create is clicked only once no conflict query is outstanding. A successful save closes the
  // window through closeWindow.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !review.viewModel.isLoadingConflicts(); }, 10'000));
  QTest::mouseClick(create, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return review.closed; }, 10'000));
  EXPECT_EQ(review.viewModel.statusMessage(), QStringLiteral("Created event in Personal - default."));

  // With XDG_DATA_HOME pointed at the temporary data folder, the created event must be the only
  // .ics file in the personal calendar folder.
  const QDir personal(desktop.path(QStringLiteral("data/calendars/personal")));
  const QStringList files = personal.entryList({QStringLiteral("*.ics")}, QDir::Files);
  ASSERT_EQ(files.size(), 1);
  // A second store reads the event back through a query one minute either side of the start, so
  // the saved start, end and zone are checked rather than the draft's.
  VdirStore reader(VdirStore::defaultRoot());
  const QList<StoreEvent> stored = reader.events(reader.predicateForEvents(
      march14At1400Berlin - 60, march14At1400Berlin + 60, std::nullopt, QStringLiteral("Asia/Tokyo")));
  ASSERT_EQ(stored.size(), 1);
  EXPECT_EQ(stored[0].title, QStringLiteral("Planning"));
  EXPECT_EQ(stored[0].start, march14At1400Berlin);
  EXPECT_EQ(stored[0].end, march14At1400Berlin + 3600);
  EXPECT_EQ(stored[0].timeZoneIdentifier, QStringLiteral("Asia/Tokyo"));
  // The store saved the event, so there was no ICS fallback and nothing was handed to xdg-open.
  EXPECT_TRUE(desktop.opened().isEmpty());
}

// The picker's offsets are those of the event's day and follow a new start.
TEST(EventReviewWindow, ZoneOffsetsFollowTheEventDate) {
  constexpr Instant july15At1000NewYork = 1784124000;
  // New York is on daylight time on July 15 (GMT-04:00) and London on summer time (GMT+01:00).
  // Once the date moves to January 15, both labels and the preview name switch to standard time.
  EventDraft draft = blankDraft(QStringLiteral("Call at 10"), QStringLiteral("America/New_York"));
  draft.start = july15At1000NewYork;
  const TemporaryDesktop desktop;
  ReviewWindow review(draft, std::make_shared<VdirStore>(VdirStore::defaultRoot()));
  auto* zones = child<QComboBox>(review.window, QStringLiteral("timeZonePicker"));
  EXPECT_EQ(zones->currentText(), QStringLiteral("America/New_York (GMT-04:00)"));
  EXPECT_EQ(zones->itemText(zones->findData(QStringLiteral("Europe/London"))),
            QStringLiteral("Europe/London (GMT+01:00)"));
  // The preview names the system zone (Berlin) as it is on the event's day;
  // rows drawn anew show at the next turn of the event loop.
  const auto previewShows = [&](const QString& text) {
    return QTest::qWaitFor(
        [&] {
          // Only visible labels count, so rows that were replaced but not yet hidden cannot
          // satisfy the wait.
          const QList<QLabel*> labels = review.window.findChildren<QLabel*>();
          return std::any_of(labels.begin(), labels.end(),
                             [&](const QLabel* label) { return label->isVisible() && label->text() == text; });
        },
        5'000);
  };
  EXPECT_TRUE(previewShows(QStringLiteral("Central European Summer Time")));

  auto* date = child<QLineEdit>(review.window, QStringLiteral("startPickerDate"));
  date->setFocus();
  date->selectAll();
  // A full date replaces the start's day and keeps 10:00, which moves the event into winter.
  QTest::keyClicks(date, QStringLiteral("1/15/2026"));
  QTest::keyClick(date, Qt::Key_Tab);
  EXPECT_EQ(zones->currentText(), QStringLiteral("America/New_York (GMT-05:00)"));
  EXPECT_EQ(zones->itemText(zones->findData(QStringLiteral("Europe/London"))),
            QStringLiteral("Europe/London (GMT+00:00)"));
  EXPECT_TRUE(previewShows(QStringLiteral("Central European Standard Time")));
}

// The controls of the column that are drawn smaller than they can be.
std::string squeezedControls(const QWidget& column) {
  // The column counts as squeezed when it is shorter than its minimum size hint. So does each
  // visible line edit, combo box or check box, listed by object name, e.g. "the column,
  // titleField". An empty string means nothing is squeezed.
  QStringList squeezed;
  if (column.height() < column.minimumSizeHint().height()) squeezed.append(QStringLiteral("the column"));
  for (const QWidget* control : column.findChildren<QWidget*>()) {
    const bool formControl = qobject_cast<const QLineEdit*>(control) || qobject_cast<const QComboBox*>(control) ||
                             qobject_cast<const QCheckBox*>(control);
    if (formControl && control->isVisible() && control->height() < control->minimumSizeHint().height()) {
      squeezed.append(control->objectName());
    }
  }
  return squeezed.join(QStringLiteral(", ")).toStdString();
}

TEST(EventReviewWindow, ContentGrowingAfterTheWindowIsLaidOutSqueezesNoRow) {
  auto store = std::make_shared<testing::FakeEventStore>();
  store->calendars = {testing::storeCalendar(QStringLiteral("w"), QStringLiteral("Work"))};
  // Each conflict query now blocks in the fake store until its gate opens, so the window is shown
  // and laid out before the conflict list exists.
  store->holdQueries();
  ReviewWindow review(draftWithAlternative(), store);
  QWidget* column = review.window.findChild<QScrollArea*>()->widget();
  // Both waits are computed before the gate opens but asserted only after it, so a failure never
  // leaves a query held in the store.
  const bool shown = QTest::qWaitForWindowExposed(&review.window) &&
                     QTest::qWaitFor([&] { return review.viewModel.isLoadingConflicts(); }, 10'000);
  // The conflict list arrives once the window has been laid out without it.
  // The column lays itself out at its next turn; nothing may be squeezed
  // then, nor a moment later, when the scroll area has caught up.
  std::string squeezedAtOnce;
  // With the column as context, this check runs as soon as the conflicts change. It delivers the
  // column's pending layout request at once and records what is squeezed at that moment.
  QObject::connect(&review.viewModel, &EventReviewViewModel::conflictsChanged, column, [&] {
    QCoreApplication::sendPostedEvents(column, QEvent::LayoutRequest);
    squeezedAtOnce = squeezedControls(*column);
  });
  // Opens the gate keyed by march10At1000Berlin, the draft's start; the fake then answers with one
  // overlapping event.
  store->open(march10At1000Berlin);
  ASSERT_TRUE(shown);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !review.viewModel.conflicts().isEmpty(); }, 10'000));
  EXPECT_EQ(squeezedAtOnce, "");
  // Bounded: the layout settles within a few turns of the event loop.
  for (int turn = 0; turn < 5; ++turn) QCoreApplication::processEvents();
  EXPECT_EQ(squeezedControls(*column), "");
}

TEST(EventReviewWindow, AStoreThatFailsOpensTheExportedFile) {
  const TemporaryDesktop desktop;
  // A root below a plain file can never be made.
  QFile blocker(desktop.path(QStringLiteral("data/blocker")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // The VdirStore root lies below a plain file, so the store cannot write there. The service then
  // exports an ICS file instead and hands it to the recording xdg-open through XdgOpener.
  ReviewWindow review(draftWithAlternative(), std::make_shared<VdirStore>(blocker.fileName() + "/calendars"));
  auto* create = child<QPushButton>(review.window, QStringLiteral("createEventButton"));
  // Create is clicked only after the calendars have finished loading.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !review.viewModel.isLoadingCalendars(); }, 10'000));
  QTest::mouseClick(create, Qt::LeftButton);
  // Waits for both the opener's record and a status message, since either may arrive first.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !desktop.opened().isEmpty() && review.viewModel.statusMessage(); }, 10'000));
  const QString opened = desktop.opened().first();
  // The exported file sits in a Quorbel folder of the runtime directory and still exists after
  // being opened.
  EXPECT_TRUE(opened.startsWith(desktop.path(QStringLiteral("runtime/Quorbel/")))) << opened.toStdString();
  EXPECT_TRUE(QFile::exists(opened));
  auto* status = child<QLabel>(review.window, QStringLiteral("statusLine"));
  EXPECT_EQ(status->text(), QStringLiteral("Calendar save fell back to ICS: Calendar permission was denied. Opened ") +
                                QFileInfo(opened).fileName() + QLatin1Char('.'));
  // A fallback leaves the window open, unlike a successful save.
  EXPECT_FALSE(review.closed);
  EXPECT_TRUE(review.window.isVisible());
}

// The default start of a new event: the next full or half hour on the clock of
// the zone, which for a zone 45 minutes off the hour is not the next half hour
// of UTC.
TEST(EventReviewWindow, TheDefaultStartIsTheNextHalfHourOnTheZonesClock) {
  constexpr Instant tenInBerlin = 1773133200;  // 2026-03-10 10:00 CET
  struct Case {
    Instant after;
    const char* zone;
    Instant expected;
  };
  // 10:00 and 10:29:59 both give 10:30, while exactly 10:30 gives 11:00, so the result is always
  // strictly later. Kathmandu is UTC+05:45: tenInBerlin+900 is 09:15 UTC, whose next UTC half hour
  // would be 09:30. On the zone's clock, though, it is 15:00, and the answer 15:30 is 09:45 UTC.
  const Case cases[] = {
      {tenInBerlin, "Europe/Berlin", tenInBerlin + 1800},
      {tenInBerlin + 1799, "Europe/Berlin", tenInBerlin + 1800},
      {tenInBerlin + 1800, "Europe/Berlin", tenInBerlin + 3600},
      {tenInBerlin + 49510, "Europe/Berlin", tenInBerlin + 50400},  // 23:45:10 gives midnight
      {tenInBerlin + 900, "Asia/Kathmandu", tenInBerlin + 2700},    // 15:00 there gives 15:30
  };
  for (const Case& c : cases)
    EXPECT_EQ(nextHalfHour(c.after, QString::fromLatin1(c.zone)), c.expected) << c.zone << " " << c.after;
}

TEST(EventReviewWindow, WithoutAStartTheButtonWaitsAndTheHintShows) {
  const TemporaryDesktop desktop;
  EventDraft draft = draftWithAlternative();
  draft.start = std::nullopt;
  draft.end = std::nullopt;
  ReviewWindow review(draft, std::make_shared<VdirStore>(VdirStore::defaultRoot()));
  auto* create = child<QPushButton>(review.window, QStringLiteral("createEventButton"));
  // With no start, the create button is disabled and the status line says why. Return on the
  // window must not start a save either.
  EXPECT_FALSE(create->isEnabled());
  EXPECT_EQ(child<QLabel>(review.window, QStringLiteral("statusLine"))->text(),
            QStringLiteral("Add a start date before creating the event."));
  EXPECT_EQ(child<QLineEdit>(review.window, QStringLiteral("startPickerDate"))->text(), QString());
  QTest::keyClick(&review.window, Qt::Key_Return);
  EXPECT_EQ(review.viewModel.isSaving(), false);

  auto* date = child<QLineEdit>(review.window, QStringLiteral("startPickerDate"));
  date->setFocus();
  // Typing a date without leaving the field already enables create and clears the hint, so the
  // view reacts to each edit, not only to focus leaving.
  QTest::keyClicks(date, QStringLiteral("3/14/2026"));
  EXPECT_TRUE(create->isEnabled());
  EXPECT_EQ(child<QLabel>(review.window, QStringLiteral("statusLine"))->text(), QString());
}

}  // namespace
}  // namespace quorbel
