#include "EdsSession.h"
#include "calendar/CalendarService.h"
#include "calendar/CalendarStores.h"
#include "calendar/ICSExporter.h"
#include "calendar/VdirStore.h"
#include "calendar/eds/EdsStore.h"

#include <QDir>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

// The desktop's store as review meets it, on a private session with Evolution
// Data Server: the server's registry starting alone (what no client can
// shorten), the first listing (which starts the server), later listings, a
// conflict query in a calendar of 200 events (20 of them weekly series), and
// the save of one event.
namespace {

using namespace quorbel;

constexpr Instant january2026 = 1767222000;  // 2026-01-01T00:00:00+01:00
constexpr Instant march10At1400Berlin = 1773147600;

class NoOpening final : public WorkspaceOpening {
 public:
  void open(const QUrl&) override {}
};

// The desktop's store and the vdir beside it, as the application arranges them.
CalendarService userCalendars(std::shared_ptr<EdsStore> eds, const QString& home) {
  return CalendarService(std::make_shared<CalendarStores>(QList<CalendarStores::Member>{
                             {QStringLiteral("eds:"), std::move(eds)},
                             {QString(), std::make_shared<VdirStore>(QDir(home).filePath(u"calendars"_qs))},
                         }),
                         std::make_shared<ICSExporter>(), std::make_shared<NoOpening>());
}

struct Fixture {
  std::unique_ptr<testing::EdsSession> session = testing::EdsSession::start();
  QString home = session ? session->home() : QString();
  CalendarService service = userCalendars(std::make_shared<EdsStore>(), home);
};

std::unique_ptr<Fixture> shared;

Fixture& fixture() {
  if (!shared) shared = std::make_unique<Fixture>();
  return *shared;
}

EventDraft draftAt(Instant start, const QString& title) {
  EventDraft draft;
  draft.title = title;
  draft.start = start;
  draft.timeZoneIdentifier = u"Europe/Berlin"_qs;
  return draft;
}

// From the registry's activation to its name on the bus, on a session of its
// own, asked by dbus-send (whose own start, a few milliseconds, is included).
void BM_RegistryStartsAlone(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto session = testing::EdsSession::start();
    if (!session) return state.SkipWithError("the session did not start");
    state.ResumeTiming();
    QProcess start;
    start.start(u"dbus-send"_qs,
                {u"--session"_qs, u"--print-reply"_qs, u"--reply-timeout=30000"_qs, u"--dest=org.freedesktop.DBus"_qs,
                 u"/org/freedesktop/DBus"_qs, u"org.freedesktop.DBus.StartServiceByName"_qs,
                 u"string:org.gnome.evolution.dataserver.Sources5"_qs, u"uint32:0"_qs});
    const bool started = start.waitForFinished(40'000) && start.exitCode() == 0;
    state.PauseTiming();
    session.reset();
    state.ResumeTiming();
    if (!started) state.SkipWithError("the registry did not start");
  }
}
// Before the shared session starts, so that each runs on a bus of its own.
BENCHMARK(BM_RegistryStartsAlone)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_FirstListingStartsTheServer(benchmark::State& state) {
  for (auto _ : state) {
    // The session (its bus and CalDAV server) is the desktop's, no part of the listing.
    state.PauseTiming();
    fixture();
    state.ResumeTiming();
    if (!fixture().service.availableCalendars().result()) state.SkipWithError("listing failed");
  }
}
BENCHMARK(BM_FirstListingStartsTheServer)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Listing(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(fixture().service.availableCalendars().result());
}
BENCHMARK(BM_Listing)->Unit(benchmark::kMillisecond);

void BM_ConflictQuery(benchmark::State& state) {
  static const bool filled = [] {
    for (int number = 0; number < 200; ++number) {
      EventDraft draft = draftAt(january2026 + number * 86'400 * 0.5 + 9 * 3600, u"Event %1"_qs.arg(number));
      if (number < 20) draft.title = u"Weekly %1"_qs.arg(number);
      fixture().service.save(draft, u"eds:work"_qs).waitForFinished();
    }
    return true;
  }();
  benchmark::DoNotOptimize(filled);
  const EventDraft draft = draftAt(march10At1400Berlin, u"Piano lesson"_qs);
  for (auto _ : state) {
    const auto conflicts = fixture().service.conflicts(draft, u"eds:work"_qs).result();
    if (!conflicts) state.SkipWithError("query failed");
  }
}
BENCHMARK(BM_ConflictQuery)->Unit(benchmark::kMillisecond);

void BM_Save(benchmark::State& state) {
  const EventDraft draft = draftAt(march10At1400Berlin, u"Piano lesson"_qs);
  for (auto _ : state) {
    const CalendarSaveOutcome outcome = fixture().service.save(draft, u"eds:work"_qs).result();
    if (!std::holds_alternative<SavedToStore>(outcome)) state.SkipWithError("save fell back");
  }
}
BENCHMARK(BM_Save)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("TZ", "Europe/Berlin", 1);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  // The session's server and bus stop here, not after the libraries have gone.
  shared.reset();
  benchmark::Shutdown();
  return 0;
}
