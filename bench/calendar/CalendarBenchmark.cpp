/*
 * Builds one vdir calendar store under a temporary folder, once and lazily through fixture(), and
 * drives a CalendarService over it in benchmarks that all share that fixture. Ordinary events go
 * in through the store's own save, while the weekly series and the runaway files are written
 * straight to disk, and the personal folder is then copied into a second calendar. Both conflict
 * benchmarks query the same draft and report how many conflicts the last iteration found. The save
 * benchmark empties its calendar between iterations, outside the timed part.
 */
#include "calendar/CalendarService.h"
#include "calendar/ICSExporter.h"
#include "calendar/VdirStore.h"
#include "core/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

// The local store at the size of a calendar kept for years: a conflict query
// over 1,000 event files (50 of them weekly series), the same query over a
// synced copy that also holds runaway series (rules of one occurrence per
// second since 2020), and the save of one event.
namespace {

using namespace quorbel;

constexpr int eventCount = 1000;
constexpr int seriesCount = 50;
constexpr Instant january2026 = 1767222000;  // 2026-01-01T00:00:00+01:00
constexpr Instant day = 86'400;
constexpr Instant march10At1400Berlin = 1773147600;

// CalendarService needs a WorkspaceOpening, and this one ignores every URL, so nothing is opened
// during a run.
class NoOpening final : public WorkspaceOpening {
 public:
  void open(const QUrl&) override {}
};

// Each series starts on a January day from 1 to 28 at an hour from 08 to 17, on the full or half
// hour. For number 13, the day is 13 % 28 + 1 = 14, the hour is 8 + 3 = 11 and odd gives "3000",
// so DTSTART is 20250114T113000.
QByteArray weeklySeries(int number) {
  return QStringLiteral(
             "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Bench//EN\r\nBEGIN:VEVENT\r\n"
             "UID:series-%1\r\nDTSTAMP:20250101T000000Z\r\n"
             "DTSTART;TZID=Europe/Berlin:202501%2T%3\r\nDURATION:PT45M\r\n"
             "RRULE:FREQ=WEEKLY\r\nSUMMARY:Weekly %1\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
      .arg(number)
      .arg(number % 28 + 1, 2, 10, QLatin1Char('0'))
      .arg(QStringLiteral("%1%2")
               .arg(8 + number % 10, 2, 10, QLatin1Char('0'))
               .arg(number % 2 ? u"3000"_qs : u"0000"_qs))
      .toUtf8();
}

// What a shared calendar can bring by sync: one event of 200 rules of one
// occurrence per second since 2020 (about 10 KB), or `events` such events of one rule.
QByteArray runawaySeries(int events, int rulesEach) {
  // Every event goes into one VCALENDAR. Called with (2000, 1), it yields UIDs runaway-0 to
  // runaway-1999.
  QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Bench//EN\r\n";
  for (int event = 0; event < events; ++event) {
    text += "BEGIN:VEVENT\r\nUID:runaway-" + QByteArray::number(event) +
            "\r\nDTSTAMP:20250101T000000Z\r\nDTSTART:20200101T000000Z\r\nDURATION:PT1S\r\n";
    // The repeated RRULE lines all sit inside the same VEVENT.
    for (int rule = 0; rule < rulesEach; ++rule) text += "RRULE:FREQ=SECONDLY\r\n";
    text += "SUMMARY:Tick\r\nEND:VEVENT\r\n";
  }
  return text + "END:VCALENDAR\r\n";
}

// A store under a temporary XDG data folder: "personal" with the events,
// "synced" with the same events and runaway series, "scratch" for saves.
struct Fixture {
  QTemporaryDir home;
  std::shared_ptr<VdirStore> store;
  std::unique_ptr<CalendarService> service;

  Fixture() {
    // Without the fixture no benchmark can run, so the whole program stops here instead of
    // skipping one benchmark.
    if (!home.isValid()) std::abort();
    const QString root = QDir(home.path()).filePath(QStringLiteral("calendars"));
    store = std::make_shared<VdirStore>(root);
    // The first access makes "personal"; "scratch" comes after it.
    if (store->requestFullAccessToEvents() != true || !QDir().mkpath(QDir(root).filePath(QStringLiteral("scratch")))) {
      std::abort();
    }
    const std::optional<StoreCalendar> personal = store->defaultCalendarForNewEvents();
    // 950 saved single events plus 50 series files make the 1,000 event files.
    for (int i = 0; i < eventCount - seriesCount; ++i) {
      StoreEvent event = store->makeEvent();
      event.calendar = personal;
      event.title = QStringLiteral("Event %1").arg(i);
      // Integer division spreads the events over days 0 to 364, and i % 8 adds 0 to 7 hours on top
      // of 9. For i = 475, that is 475 * 365 / 950 = 182 days and 9 + 3 = 12 hours after
      // january2026, and the event lasts one hour.
      event.start = january2026 + (i * 365 / (eventCount - seriesCount)) * day + 9 * 3600 + (i % 8) * 3600;
      event.end = *event.start + 3600;
      event.timeZoneIdentifier = QStringLiteral("Europe/Berlin");
      if (!store->save(event)) std::abort();
    }
    for (int i = 0; i < seriesCount; ++i) {
      // These files skip store->save and land beside the saved events as series-N.ics.
      const QString path = QDir(root).filePath(QStringLiteral("personal/series-%1.ics").arg(i));
      if (!writeFileAtomically(path, weeklySeries(i))) std::abort();
    }
    const QDir personalFolder(QDir(root).filePath(QStringLiteral("personal")));
    const QDir syncedFolder(QDir(root).filePath(QStringLiteral("synced")));
    if (!QDir().mkpath(syncedFolder.path())) std::abort();
    // Every .ics file in personal is copied, so synced holds the same 1,000 events before the two
    // runaway files are added.
    for (const QString& name : personalFolder.entryList({QStringLiteral("*.ics")}, QDir::Files)) {
      if (!QFile::copy(personalFolder.filePath(name), syncedFolder.filePath(name))) std::abort();
    }
    if (!writeFileAtomically(syncedFolder.filePath(QStringLiteral("runaway-rules.ics")), runawaySeries(1, 200)) ||
        !writeFileAtomically(syncedFolder.filePath(QStringLiteral("runaway-events.ics")), runawaySeries(2000, 1))) {
      std::abort();
    }
    // The service is built only after every file exists.
    service = std::make_unique<CalendarService>(store, std::make_shared<ICSExporter>(), std::make_shared<NoOpening>());
  }
};

// The static is built on the first call, which comes before any timed loop, and lives until exit,
// when the temporary folder goes with it.
Fixture& fixture() {
  static Fixture shared;
  return shared;
}

EventDraft meeting() {
  EventDraft draft = blankDraft({}, QStringLiteral("Europe/Berlin"));
  draft.title = QStringLiteral("Planning");
  draft.start = march10At1400Berlin;
  return draft;
}

void queryConflicts(benchmark::State& state, const QString& calendar) {
  const CalendarService& service = *fixture().service;
  const EventDraft draft = meeting();
  // Only the count from the last iteration survives the loop; a failed query leaves it at 0.
  qsizetype found = 0;
  for (auto _ : state) {
    const auto conflicts = service.conflicts(draft, calendar).result();
    if (!conflicts) state.SkipWithError("the conflict query failed");
    found = conflicts ? conflicts->size() : 0;
  }
  state.counters["conflicts"] = static_cast<double>(found);
}

void conflictQuery(benchmark::State& state) { queryConflicts(state, QStringLiteral("personal")); }
BENCHMARK(conflictQuery)->Unit(benchmark::kMillisecond);

void conflictQueryBesideRunawaySeries(benchmark::State& state) {
  queryConflicts(state, QStringLiteral("synced"));
  // The goal is only a label and is not checked.
  state.SetLabel("goal <= conflictQuery + 50 ms");
}
BENCHMARK(conflictQueryBesideRunawaySeries)->Unit(benchmark::kMillisecond);

void saveOneEvent(benchmark::State& state) {
  const CalendarService& service = *fixture().service;
  const EventDraft draft = meeting();
  // This is the same folder the fixture created as root/scratch.
  const QString scratch = QDir(fixture().home.path()).filePath(QStringLiteral("calendars/scratch"));
  for (auto _ : state) {
    // Any outcome other than SavedToStore counts as an error.
    if (!std::holds_alternative<SavedToStore>(service.save(draft, QStringLiteral("scratch")).result())) {
      state.SkipWithError("the save fell back to a file");
    }
    // Removing the saved files untimed means every save meets an empty scratch calendar.
    state.PauseTiming();
    QDir folder(scratch);
    for (const QString& name : folder.entryList({QStringLiteral("*.ics")}, QDir::Files)) folder.remove(name);
    state.ResumeTiming();
  }
}
BENCHMARK(saveOneEvent)->Unit(benchmark::kMillisecond);

}  // namespace
