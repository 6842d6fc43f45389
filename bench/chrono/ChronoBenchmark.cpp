// Measures the date parser bridge against its goals and prints medians of
// wall-clock time and, less disturbed by other work on the machine, of CPU time:
// - load: process start (this program started again) to a loaded bridge, at most 60 ms;
// - warm parse of a 1,500-character invitation, JSON decoding and candidate
//   conversion included, at most 1.25 times node's parse of the same text with
//   the same bundle.
#include "analysis/ChronoBridge.h"
#include "core/ApplicationData.h"
#include "core/DateCalendar.h"
#include "core/InternetDateTime.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

// posix_spawn takes the environment explicitly, so the child is given the parent's.
extern char** environ;

namespace {

using namespace quorbel;
using Clock = std::chrono::steady_clock;

// This argument must match the check in main that turns the program into the load-only child.
constexpr auto loadOnlyFlag = "--load-bridge-and-exit";
// With an odd count, the median is a single sample, at index 10.
constexpr int loadRuns = 21;
constexpr int warmUpCalls = 1000;
constexpr int timedCalls = 300;
constexpr Instant reference = 1740992400;  // 2025-03-03T09:00:00Z
const QString zone = QStringLiteral("Europe/Berlin");

struct Sample {
  double wall = 0;  // ms
  double cpu = 0;   // ms
};

struct Medians {
  double wall = 0;
  double cpu = 0;
};

// Wall and CPU are sorted separately, so the two medians can come from different samples. The
// index is size / 2: 10 for 21 samples, and 150, the upper of the two middle values, for 300.
Medians medians(const std::vector<Sample>& samples) {
  std::vector<double> wall;
  std::vector<double> cpu;
  for (const Sample& sample : samples) {
    wall.push_back(sample.wall);
    cpu.push_back(sample.cpu);
  }
  std::ranges::sort(wall);
  std::ranges::sort(cpu);
  return {wall[wall.size() / 2], cpu[cpu.size() / 2]};
}

double milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

// This counts CPU time of every thread in the process, not only the caller's.
double processCpuMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double milliseconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

[[noreturn]] void fail(const char* message) {
  std::fprintf(stderr, "%s\n", message);
  std::exit(EXIT_FAILURE);
}

// The child: exits the moment the bridge is loaded, so the parent's clock
// stops at process start plus loading (and a negligible exit).
int loadBridgeAndExit() {
  const ChronoBridge bridge(applicationDataDirectory());
  // std::_Exit skips destructors and atexit handlers, so neither the bridge's teardown nor library
  // cleanup adds to the parent's measurement.
  std::_Exit(bridge.loaded() ? EXIT_SUCCESS : EXIT_FAILURE);
}

Sample processStartToLoadedBridge(const QByteArray& program) {
  // posix_spawn wants a null-terminated char* array, hence the const_casts.
  char* arguments[] = {const_cast<char*>(program.constData()), const_cast<char*>(loadOnlyFlag), nullptr};
  const Clock::time_point start = Clock::now();
  pid_t child = 0;
  // The wall clock starts before the spawn, so process creation is included.
  if (posix_spawn(&child, program.constData(), nullptr, nullptr, arguments, environ) != 0) fail("cannot start");
  int status = 0;
  rusage usage{};
  // wait4 blocks until the child ends and fills usage with the child's own CPU time, separate from
  // the parent's.
  wait4(child, &status, 0, &usage);
  const double wall = milliseconds(Clock::now() - start);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) fail("the bridge did not load in the child process");
  // The CPU figure is the child's user time plus system time.
  return {wall, milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime)};
}

// Both clocks are read around work only, so building the Sample stays outside the measurement.
Sample timed(const auto& work) {
  const double cpuStart = processCpuMilliseconds();
  const Clock::time_point start = Clock::now();
  work();
  return {milliseconds(Clock::now() - start), processCpuMilliseconds() - cpuStart};
}

Medians nodeWarmParse(const QString& bundle, const QString& textFile, int offsetMinutes) {
  QProcess node;
  // The script gets the bundle, the text file, the reference instant, the zone offset and both
  // call counts.
  node.start(QStringLiteral("node"), {QStringLiteral(QUORBEL_BENCH_DATA_DIR "/node_parse.js"), bundle, textFile,
                                      formatInternetDateTime(reference), QString::number(offsetMinutes),
                                      QString::number(warmUpCalls), QString::number(timedCalls)});
  node.waitForFinished(-1);
  const QList<QByteArray> figures = node.readAllStandardOutput().trimmed().split(' ');
  // The script must print exactly two space-separated figures, wall then CPU.
  if (node.exitCode() != 0 || figures.size() != 2) fail("node could not run the bundle");
  return {figures[0].toDouble(), figures[1].toDouble()};
}

}  // namespace

int main(int argc, char** argv) {
  // This check comes before QCoreApplication is built, so the child never constructs one.
  if (argc == 2 && qstrcmp(argv[1], loadOnlyFlag) == 0) return loadBridgeAndExit();
  QCoreApplication application(argc, argv);

  const QString textFile = QStringLiteral(QUORBEL_BENCH_DATA_DIR "/invitation.txt");
  QFile file(textFile);
  if (!file.open(QIODevice::ReadOnly)) fail("cannot read the invitation text");
  const QString text = QString::fromUtf8(file.readAll());
  const QString bundle = applicationDataDirectory() + QStringLiteral("/chrono.bundle.js");

  // posix_spawn takes the path as local 8-bit bytes.
  const QByteArray program = QCoreApplication::applicationFilePath().toLocal8Bit();
  std::vector<Sample> loads;
  for (int run = 0; run < loadRuns; ++run) loads.push_back(processStartToLoadedBridge(program));
  std::vector<Sample> warmLoads;
  for (int run = 0; run < loadRuns; ++run) {
    // The bridge is destroyed inside the lambda, so its teardown is timed too.
    warmLoads.push_back(timed([] { const ChronoBridge bridge(applicationDataDirectory()); }));
  }

  ChronoBridge bridge(applicationDataDirectory());
  qsizetype found = 0;
  // The warm-up calls are untimed; found keeps the candidate count from the last one.
  for (int call = 0; call < warmUpCalls; ++call) found = bridge.parse(text, reference, zone).size();
  std::vector<Sample> parses;
  for (int call = 0; call < timedCalls; ++call) parses.push_back(timed([&] { bridge.parse(text, reference, zone); }));
  // The offset is whole minutes from UTC at the reference instant; +3600 seconds becomes 60.
  const int offsetMinutes = DateCalendar(zone).secondsFromUtc(reference) / 60;
  const Medians node = nodeWarmParse(bundle, textFile, offsetMinutes);

  const Medians load = medians(loads);
  const Medians warmLoad = medians(warmLoads);
  const Medians parse = medians(parses);
  std::printf("chrono bridge: %lld-character invitation, %lld candidates; medians in ms (wall / CPU)\n",
              static_cast<long long>(text.size()), static_cast<long long>(found));
  std::printf("  process start to loaded bridge (%d runs):   %8.2f / %8.2f   goal <= 60\n", loadRuns, load.wall,
              load.cpu);
  std::printf("  another bridge in a running process:        %8.2f / %8.2f\n", warmLoad.wall, warmLoad.cpu);
  std::printf("  warm parse, bridge (%d calls):             %8.3f / %8.3f\n", timedCalls, parse.wall, parse.cpu);
  std::printf("  warm parse, node (%d calls):               %8.3f / %8.3f\n", timedCalls, node.wall, node.cpu);
  // These divide medians, wall by wall and CPU by CPU.
  std::printf("  ratio bridge / node:                        %8.2f / %8.2f   goal <= 1.25\n", parse.wall / node.wall,
              parse.cpu / node.cpu);
  return EXIT_SUCCESS;
}
