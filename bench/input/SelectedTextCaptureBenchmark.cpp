// Times a selected-text capture from its request to the text in hand, through
// each way: the accessibility bus (a GTK 3 program), PRIMARY (xterm) and the
// copy fallback (a Qt editor without accessibility), on a desktop of its own.
// Goals: 50 ms through the accessibility bus or PRIMARY, 400 ms through the
// copy fallback.
#include "TestDesktop.h"
#include "input/SelectedTextCapture.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

using quorbel::SelectedTextCapture;
using quorbel::testing::TestDesktop;

// Times how long SelectedTextCapture takes to return a focused program's selected text, on a test
// desktop that main starts. Each benchmark launches one program with known text selected and gives
// it the focus through focusOn. It then hands the expected text to timeCaptures, which times
// repeated captures and stops with an error on the first one that misses the text.
// startMilliseconds bounds each wait for a program to report ready and for its window to appear.
constexpr int startMilliseconds = 20'000;

// Set by main before any benchmark runs; focusOn and ThroughPrimary dereference it.
TestDesktop* desktop = nullptr;

// Shows a program with a selection and gives it the focus.
bool focusOn(const QString& program, const QStringList& arguments, const QString& title) {
  QProcess& process = desktop->launch(program, arguments);
  // xterm prints no "ready" line, so for it only the window is waited for.
  if (!program.endsWith(QLatin1String("xterm")) && !TestDesktop::waitForLine(process, "ready", startMilliseconds)) {
    return false;
  }
  if (!desktop->waitForWindow(title, startMilliseconds)) return false;
  // Anchoring the title with ^ and $ keeps the search from matching other windows whose names
  // merely contain it, and --sync returns only once the focus has moved.
  desktop->xdotool({QStringLiteral("search"), QStringLiteral("--name"), QLatin1Char('^') + title + QLatin1Char('$'),
                    QStringLiteral("windowfocus"), QStringLiteral("--sync")});
  return true;
}

void timeCaptures(benchmark::State& state, const QString& expected) {
  SelectedTextCapture capture;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    const QFuture<SelectedTextCapture::Result> future = capture.captureSelectedText();
    // The accessibility bus and PRIMARY answer before the call returns.
    if (!future.isFinished()) {
      // Otherwise a local loop runs until the watcher reports the future finished or 5 s pass,
      // whichever comes first.
      QEventLoop loop;
      QFutureWatcher<SelectedTextCapture::Result> watcher;
      QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
      watcher.setFuture(future);
      QTimer::singleShot(5'000, &loop, &QEventLoop::quit);
      loop.exec();
    }
    // With UseManualTime this figure is the one reported; it covers the request and the wait but
    // not the check of the result.
    state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    // A capture still unfinished after the 5 s limit counts as an empty result, is printed as
    // "nothing" and ends the run.
    const SelectedTextCapture::Result result = future.isFinished() ? future.result() : SelectedTextCapture::Result();
    if (!result || !result->contains(expected)) {
      std::fprintf(stderr, "captured: %s\n", result ? qPrintable(*result) : "nothing");
      return state.SkipWithError("the selection was not captured");
    }
  }
}

void ThroughTheAccessibilityBus(benchmark::State& state) {
  if (!focusOn(QStringLiteral("/usr/bin/python3"),
               {QStringLiteral(QUORBEL_TEST_DESKTOP_DIR "/gtk-selection-window.py"), QStringLiteral("Team offsite")},
               QStringLiteral("GTK selection"))) {
    return state.SkipWithError("the GTK program did not start");
  }
  timeCaptures(state, QStringLiteral("Team offsite"));
}

void ThroughPrimary(benchmark::State& state) {
  if (!focusOn(QStringLiteral("xterm"),
               {QStringLiteral("-title"), QStringLiteral("Terminal"), QStringLiteral("-geometry"),
                QStringLiteral("80x5+0+0"), QStringLiteral("-e"), QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                QStringLiteral("echo 'Board meeting'; exec sleep 600")},
               QStringLiteral("Terminal"))) {
    return state.SkipWithError("xterm did not start");
  }
  // Gives xterm time to draw the echoed line before the click; the window sits at the screen's
  // top-left, so point 30,8 falls on that line.
  QThread::msleep(500);
  // A triple click selects the whole line, which xterm makes the PRIMARY selection.
  desktop->xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("30"), QStringLiteral("8"),
                    QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("3"), QStringLiteral("--delay"),
                    QStringLiteral("50"), QStringLiteral("1")});
  timeCaptures(state, QStringLiteral("Board meeting"));
}

void ThroughTheCopyFallback(benchmark::State& state) {
  if (!focusOn(QStringLiteral(QUORBEL_TEST_SELECTION_WINDOW), {QStringLiteral("edit"), QStringLiteral("Design sync")},
               QStringLiteral("Selection window"))) {
    return state.SkipWithError("the Qt editor did not start");
  }
  timeCaptures(state, QStringLiteral("Design sync"));
}

BENCHMARK(ThroughTheAccessibilityBus)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(ThroughPrimary)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
// The copy fallback runs against a 400 ms goal rather than 50 ms, so it gets fewer iterations.
BENCHMARK(ThroughTheCopyFallback)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  const std::unique_ptr<TestDesktop> started = TestDesktop::start(TestDesktop::Tray::none);
  // Returns 1 before any benchmark runs when the test desktop cannot start.
  if (!started) return 1;
  desktop = started.get();
  // The test desktop's display and session bus must be in the environment before QGuiApplication
  // is built, so that it and the capture connect to that desktop rather than the user's.
  for (const char* name : {"DISPLAY", "DBUS_SESSION_BUS_ADDRESS"}) {
    qputenv(name, desktop->environment().value(QString::fromLatin1(name)).toUtf8());
  }
  qputenv("QT_QPA_PLATFORM", "xcb");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
