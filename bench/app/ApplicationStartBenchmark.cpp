// Starts `quorbel` on a desktop of its own with a tray, and times each start
// from the process's launch to the moment its icon is registered with the
// tray; then lets one instance idle and reports its resident memory.
// Goals: a visible icon within 400 ms, at most 80 MB resident when idle.
#include "TestDesktop.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

namespace {

using quorbel::testing::TestDesktop;

constexpr int registrationMilliseconds = 20'000;
constexpr int idleMilliseconds = 3'000;

// VmRSS of /proc/PID/status, in megabytes.
double residentMegabytes(qint64 pid) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').constFirst().toDouble() / 1024;
  }
  return -1;
}

void StartToVisibleTrayIcon(benchmark::State& state) {
  for (auto _ : state) {
    // A fresh desktop each time: the tray remembers no icon, and no instance runs.
    state.PauseTiming();
    const auto desktop = TestDesktop::start(TestDesktop::Tray::present);
    if (!desktop) return state.SkipWithError("the test desktop did not start");
    state.ResumeTiming();
    QElapsedTimer timer;
    timer.start();
    QProcess& application = desktop->launch(QStringLiteral(QUORBEL_EXECUTABLE));
    if (!TestDesktop::waitForLine(*desktop->tray(), "registered ", registrationMilliseconds)) {
      return state.SkipWithError("no tray icon");
    }
    state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    state.PauseTiming();
    QThread::msleep(idleMilliseconds);
    state.counters["idle_resident_MB"] = residentMegabytes(application.processId());
    state.ResumeTiming();
  }
}
BENCHMARK(StartToVisibleTrayIcon)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
