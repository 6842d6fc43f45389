#include "analysis/NameTagger.h"
#include "coordination/Extraction.h"
#include "coordination/ExtractionServices.h"
#include "core/TimeZones.h"

#include <QFile>
#include <QProcess>

#include <benchmark/benchmark.h>

namespace quorbel {
namespace {

constexpr Instant reference = 1741000000;  // 2025-03-03T11:06:40Z

QString contentsOf(const char* path) {
  QFile file(QString::fromUtf8(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// One merge of a 1,500-character invitation after the analysers have loaded.
void warmMerge(benchmark::State& state, const char* path) {
  const QString text = contentsOf(path);
  EventDraftMerger merger = makeEventDraftMerger();
  const ExtractionContext context{merger, reference};
  const Extraction first = extractFromText(text, context);
  state.SetLabel(first.draft.location.value_or(QStringLiteral("no location")).toStdString());
  for (auto _ : state) benchmark::DoNotOptimize(extractFromText(text, context));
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

}  // namespace
}  // namespace quorbel

int main(int argc, char** argv) {
  quorbel::makeCurrentTimeZone(QStringLiteral("America/Los_Angeles"));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
