#include "analysis/NameTagger.h"
#include "coordination/ExtractionEngine.h"
#include "input/ImageLoader.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <benchmark/benchmark.h>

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

// `quorbel extract` of a text file that needs no tagger, process start to exit.
void coldExtract(benchmark::State& state) {
  const QStringList arguments{QStringLiteral("extract"), QStringLiteral("--offline"), QStringLiteral(QUORBEL_SAMPLE)};
  for (auto _ : state) {
    QProcess process;
    process.start(QStringLiteral(QUORBEL_EXECUTABLE), arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) state.SkipWithError("quorbel extract failed");
  }
}
BENCHMARK(coldExtract)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(15)->UseRealTime();

// A screenshot and an e-mail with an image attachment, asked for together as
// the application does: the calling thread only starts each request and takes
// each answer once it is ready. The figure that matters is the longest single
// stretch the caller spent inside the engine's calls.
void callerBlocking(benchmark::State& state) {
  const auto screenshot = imageFromData(bytesOf(QUORBEL_SCREENSHOT));
  const QByteArray email = bytesOf(QUORBEL_EMAIL);
  if (!screenshot || email.isEmpty()) return state.SkipWithError("missing sample");
  ExtractionEngine engine;
  extractNow(engine, TextSource{contentsOf(QUORBEL_SAMPLE)});  // the analysers are loaded
  qint64 longest = 0;
  const auto timed = [&longest](auto call) {
    QElapsedTimer timer;
    timer.start();
    auto result = call();
    longest = std::max(longest, timer.nsecsElapsed());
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
  state.counters["longestBlock_ms"] = static_cast<double>(longest) / 1e6;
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
