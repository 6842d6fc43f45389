// The review window as the user meets it, on Qt's offscreen platform:
//   draftToShownWindow: a finished draft until its window is shown and laid out;
//   keystrokeToConflicts: one keystroke in the start date until the conflict
//   list shows the new slot's events, with 1,000 event files in the store.
// Time is wall time; CPU is that of the whole process, the calendar pool's
// threads included, since their work competes with the window's for the cores.

#include "app/ReviewWindowPresenter.h"
#include "app/SourcePreviewRenderer.h"
#include "calendar/CalendarService.h"
#include "calendar/ICSExporter.h"
#include "calendar/VdirStore.h"
#include "core/TimeZones.h"
#include "review/EventReviewViewModel.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

namespace {

using namespace quorbel;

constexpr int eventCount = 1000;
constexpr Instant march2At0900Berlin = 1772438400;
constexpr Instant day = 86'400;

class NoOpening final : public WorkspaceOpening {
 public:
  void open(const QUrl&) override {}
};

// 1,000 one-hour events, seventeen a day from 9:00 on the half hour, through
// March and April, read once as the application's first conflict query does.
struct Store {
  QTemporaryDir home;
  std::shared_ptr<CalendarService> service;

  Store() {
    const auto store = std::make_shared<VdirStore>(QDir(home.path()).filePath(QStringLiteral("calendars")));
    if (store->requestFullAccessToEvents() != true) std::abort();
    const std::optional<StoreCalendar> personal = store->defaultCalendarForNewEvents();
    for (int i = 0; i < eventCount; ++i) {
      StoreEvent event = store->makeEvent();
      event.calendar = personal;
      event.title = QStringLiteral("Event %1").arg(i);
      event.start = march2At0900Berlin + (i / 17) * day + (i % 17) * 1800;
      event.end = *event.start + 3600;
      event.timeZoneIdentifier = QStringLiteral("Europe/Berlin");
      if (!store->save(event)) std::abort();
    }
    const QList<StoreEvent> read = store->events(store->predicateForEvents(
        march2At0900Berlin, march2At0900Berlin + 60 * day, std::nullopt, QStringLiteral("Europe/Berlin")));
    if (read.size() != eventCount) std::abort();
    service = std::make_shared<CalendarService>(store, std::make_shared<ICSExporter>(), std::make_shared<NoOpening>());
  }
};

// Runs the event loop until `done` holds, waking at each event instead of
// sleeping 10 ms between looks as QTest::qWaitFor does, which would add up to
// that much to every figure.
template <typename Predicate>
bool waitUntil(Predicate done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  const QDeadlineTimer deadline(limit);
  QTimer wake;  // the blocked loop wakes at the deadline at the latest
  wake.start(limit);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  return true;
}

Store& store() {
  static Store shared;
  return shared;
}

EventDraft draftOn(Instant start) {
  EventDraft draft = blankDraft(QStringLiteral("Team sync\nTuesday 9:00"), systemTimeZoneIdentifier());
  draft.title = QStringLiteral("Team sync");
  draft.start = start;
  draft.end = start + 3600;
  draft.timeZoneIdentifier = QStringLiteral("Europe/Berlin");
  return draft;
}

void draftToShownWindow(benchmark::State& state) {
  const QString text = QStringLiteral("Team sync\nTuesday 9:00\nRoom 4");
  const std::shared_ptr<CalendarService> service = store().service;  // made before the timing starts
  for (auto _ : state) {
    ReviewWindowPresenter presenter;
    const QImage picture = renderTextPreview(QStringLiteral("Selected Text"), std::nullopt, text, QSize(720, 360));
    presenter.present(
        std::make_unique<EventReviewViewModel>(picture, documentFromText(text), draftOn(march2At0900Berlin), service));
    QWidget* window = presenter.controllers().first()->window();
    const bool shown = waitUntil([&] { return window->windowHandle() && window->windowHandle()->isExposed(); });
    if (!shown) state.SkipWithError("the window was not shown");
    state.PauseTiming();
    window->close();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  state.SetLabel("goal <= 150 ms wall");
}
BENCHMARK(draftToShownWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void keystrokeToConflicts(benchmark::State& state) {
  ReviewWindowPresenter presenter;
  auto owned = std::make_unique<EventReviewViewModel>(QImage(), OCRDocument{}, draftOn(march2At0900Berlin + 10 * day),
                                                      store().service);
  EventReviewViewModel* viewModel = owned.get();
  presenter.present(std::move(owned));
  QWidget* window = presenter.controllers().first()->window();
  if (!waitUntil([&] { return !viewModel->isLoadingCalendars() && !viewModel->isLoadingConflicts(); })) {
    state.SkipWithError("the calendars did not load");
  }
  auto* date = window->findChild<QLineEdit*>(QStringLiteral("startPickerDate"));
  date->setFocus();
  date->setText(QStringLiteral("3/1"));
  // Typing the day's last digit moves the start between the 11th and the 12th.
  int digit = 1;
  for (auto _ : state) {
    digit = digit == 1 ? 2 : 1;
    date->setText(QStringLiteral("3/1"));
    QTest::keyClick(date, static_cast<Qt::Key>(Qt::Key_0 + digit));
    const bool refreshed = waitUntil([&] {
      return !viewModel->isLoadingConflicts() && !viewModel->conflicts().isEmpty() &&
             static_cast<int>((viewModel->conflicts().first().start - march2At0900Berlin) / day) == 8 + digit;
    });
    if (!refreshed) state.SkipWithError("the conflict list did not follow the keystroke");
  }
  state.counters["conflicts"] = static_cast<double>(viewModel->conflicts().size());
  state.SetLabel("goal <= 50 ms wall");
  window->close();
}
BENCHMARK(keystrokeToConflicts)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::setenv("TZ", "Europe/Berlin", 1);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
