#include "analysis/NameTagger.h"
#include "coordination/ExtractionEngine.h"
#include "input/ImageLoader.h"

#include <QFile>
#include <QThread>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <vector>

extern char** environ;

namespace quorbel {
namespace {

constexpr Instant reference = 1741000000;  // 2025-03-03T11:06:40Z

const QString losAngeles = QStringLiteral("America/Los_Angeles");

QByteArray bytesOf(const char* path) {
  QFile file(QString::fromUtf8(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

QString contentsOf(const char* path) { return QString::fromUtf8(bytesOf(path)); }

double milliseconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

qint64 threadCpuNanoseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<qint64>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

ExtractionOutcome extractNow(ExtractionEngine& engine, ExtractionSource source) {
  return engine.extract({std::move(source), reference, losAngeles, false}).result();
}

// One extraction of a 1,500-character invitation after the analysers have loaded.
void warmMerge(benchmark::State& state, const char* path) {
  const QString text = contentsOf(path);
  ExtractionEngine engine;
  const ExtractionOutcome first = extractNow(engine, TextSource{text});
  state.SetLabel(first ? first->draft.location.value_or(QStringLiteral("no location")).toStdString() : "failed");
  for (auto _ : state) benchmark::DoNotOptimize(extractNow(engine, TextSource{text}));
}
BENCHMARK_CAPTURE(warmMerge, labelledLocation, QUORBEL_SAMPLE)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK_CAPTURE(warmMerge, namedPlace, QUORBEL_NAMED_PLACE_SAMPLE)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The same over a 100 KB plain-text newsletter of club news, dates and links:
// extraction time must grow with the text, not with its square.
void warmMergeOfNewsletter(benchmark::State& state) {
  warmMerge(state, QUORBEL_NEWSLETTER_SAMPLE);
  state.SetLabel("goal <= 300 ms");
}
BENCHMARK(warmMergeOfNewsletter)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// A fresh tagger's first call: a new script context, the bundle evaluated, one text tagged.
void taggerFirstUse(benchmark::State& state) {
  const QString text = contentsOf(QUORBEL_NAMED_PLACE_SAMPLE);
  for (auto _ : state) {
    NameTagger tagger(QStringLiteral(QUORBEL_BUILD_DATA_DIR "/tagger.bundle.js"));
    benchmark::DoNotOptimize(tagger.tagNames(text));
  }
}
BENCHMARK(taggerFirstUse)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9);

// `quorbel extract` of a text file that needs no tagger, process start to
// exit; the child's CPU time beside the wall time, which other work on the
// machine stretches.
void coldExtract(benchmark::State& state) {
  const QByteArray program = QByteArrayLiteral(QUORBEL_EXECUTABLE);
  std::vector<char*> arguments{const_cast<char*>(program.constData()), const_cast<char*>("extract"),
                               const_cast<char*>("--offline"), const_cast<char*>(QUORBEL_SAMPLE), nullptr};
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<double> cpu;
  for (auto _ : state) {
    pid_t child = 0;
    int status = 0;
    rusage usage{};
    if (posix_spawn(&child, program.constData(), &quiet, nullptr, arguments.data(), environ) != 0 ||
        wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("quorbel extract failed");
      break;
    }
    cpu.push_back(milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime));
  }
  posix_spawn_file_actions_destroy(&quiet);
  state.counters["childCPU_ms"] = cpu.empty() ? 0 : cpu.front();
  state.SetLabel("goal <= 150 ms wall");
}
BENCHMARK(coldExtract)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(15)->UseRealTime();

// What the calling thread went through, read before and after each call: the
// wall clock, its own CPU time, the time it was runnable but waited for a core
// (the kernel's run-queue delay) and its voluntary and involuntary switches.
struct CallerAccount {
  qint64 wall = 0;       // ns
  qint64 cpu = 0;        // ns
  qint64 preempted = 0;  // ns
  long sleeps = 0;
  long preemptions = 0;

  CallerAccount operator-(const CallerAccount& earlier) const {
    return {wall - earlier.wall, cpu - earlier.cpu, preempted - earlier.preempted, sleeps - earlier.sleeps,
            preemptions - earlier.preemptions};
  }
};

class CallerAccounting {
 public:
  CallerAccounting() : schedstat_(open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC)) {}
  ~CallerAccounting() {
    if (schedstat_ >= 0) close(schedstat_);
  }
  CallerAccounting(const CallerAccounting&) = delete;
  CallerAccounting& operator=(const CallerAccounting&) = delete;

  bool available() const { return schedstat_ >= 0; }

  // The wall clock is read last before a call and first after it, and the CPU
  // clock next to it, so that the other readings stay outside the stretch they describe.
  CallerAccount before() const {
    CallerAccount account = switchesAndDelay();
    account.cpu = threadCpuNanoseconds();
    account.wall = monotonicNanoseconds();
    return account;
  }
  CallerAccount after() const {
    const qint64 wall = monotonicNanoseconds();
    const qint64 cpu = threadCpuNanoseconds();
    CallerAccount account = switchesAndDelay();
    account.wall = wall;
    account.cpu = cpu;
    return account;
  }

 private:
  static qint64 monotonicNanoseconds() {
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return static_cast<qint64>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
  }

  CallerAccount switchesAndDelay() const {
    CallerAccount account;
    // "run time, run-queue delay, time slices", all of this thread, in ns.
    char text[96] = {};
    long long runTime = 0;
    long long delay = 0;
    if (pread(schedstat_, text, sizeof text - 1, 0) > 0 && std::sscanf(text, "%lld %lld", &runTime, &delay) == 2) {
      account.preempted = delay;
    }
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    account.sleeps = usage.ru_nvcsw;
    account.preemptions = usage.ru_nivcsw;
    return account;
  }

  int schedstat_;
};

// A screenshot and an e-mail with an image attachment, asked for together as
// the application does: the calling thread only starts each request and takes
// each answer once it is ready. The figure that matters is the longest single
// stretch the caller was held by the engine's calls: the wall time less the
// time the caller stood preempted, which is what other work on the machine
// adds and no handoff can remove. Beside it, the longest wall time, the
// longest stretch asleep (on a lock, a future, a system call) and preempted,
// the longest CPU time, and the caller's switches in all the calls.
void callerBlocking(benchmark::State& state) {
  const auto screenshot = imageFromData(bytesOf(QUORBEL_SCREENSHOT));
  const QByteArray email = bytesOf(QUORBEL_EMAIL);
  if (!screenshot || email.isEmpty()) return state.SkipWithError("missing sample");
  const CallerAccounting accounting;
  if (!accounting.available()) return state.SkipWithError("no scheduler statistics for this thread");
  ExtractionEngine engine;
  extractNow(engine, TextSource{contentsOf(QUORBEL_SAMPLE)});  // the analysers are loaded
  CallerAccount longest;
  qint64 longestHeld = 0;
  qint64 longestAsleep = 0;
  long sleeps = 0;
  long preemptions = 0;
  const auto timed = [&](auto call) {
    const CallerAccount start = accounting.before();
    auto result = call();
    const CallerAccount spent = accounting.after() - start;
    const qint64 held = std::max<qint64>(0, spent.wall - spent.preempted);
    longest.wall = std::max(longest.wall, spent.wall);
    longest.cpu = std::max(longest.cpu, spent.cpu);
    longest.preempted = std::max(longest.preempted, spent.preempted);
    longestHeld = std::max(longestHeld, held);
    longestAsleep = std::max(longestAsleep, std::max<qint64>(0, held - spent.cpu));
    sleeps += spent.sleeps;
    preemptions += spent.preemptions;
    return result;
  };
  for (auto _ : state) {
    QFuture<ExtractionOutcome> fromImage = timed([&] {
      return engine.extract({ImageSource{*screenshot}, reference, losAngeles, false});
    });
    QFuture<ExtractionOutcome> fromEmail = timed([&] {
      return engine.extract({EmailSource{email, QStringLiteral("invite.eml")}, reference, losAngeles, false});
    });
    for (int wait = 0; wait < 6000 && !(fromImage.isFinished() && fromEmail.isFinished()); ++wait) QThread::msleep(5);
    if (!fromImage.isFinished() || !fromEmail.isFinished()) return state.SkipWithError("no answer within 30 s");
    benchmark::DoNotOptimize(timed([&] { return fromImage.result(); }));
    benchmark::DoNotOptimize(timed([&] { return fromEmail.result(); }));
  }
  const auto ms = [](qint64 nanoseconds) { return static_cast<double>(nanoseconds) / 1e6; };
  state.counters["longestHeld_ms"] = ms(longestHeld);
  state.counters["longestWall_ms"] = ms(longest.wall);
  state.counters["longestAsleep_ms"] = ms(longestAsleep);
  state.counters["longestPreempted_ms"] = ms(longest.preempted);
  state.counters["longestCPU_ms"] = ms(longest.cpu);
  state.counters["sleeps"] = static_cast<double>(sleeps);
  state.counters["preemptions"] = static_cast<double>(preemptions);
  state.SetLabel("goal: longestHeld_ms < 1");
}
BENCHMARK(callerBlocking)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
}  // namespace quorbel

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
