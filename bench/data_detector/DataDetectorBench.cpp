/*
 * Times DataDetector::detectDataItems on one fixed invitation and on that invitation repeated 40
 * and 400 times, and times appendPatternLinks alone on the invitation with an empty second
 * argument.
 */
#include "analysis/DataDetector.h"
#include "analysis/PatternLinks.h"

#include <benchmark/benchmark.h>

// Time of one detector pass over an invitation and over a long e-mail body.
namespace {

const QString invitation = QStringLiteral(
    "Design Review\n"
    "Tuesday, March 4, 2025 at 10:00 AM - 11:30 AM\n"
    "Where: 1600 Example Parkway, Mountain View, CA 94043\n"
    "Join: https://zoom.us/j/123456789?pwd=abc or www.example.org/backup\n"
    "Questions to anna@example.com. Tickets cost $10.00; call 555-123-4567.\n");

constexpr quorbel::Instant reference = 1740837600;  // 2025-03-01T14:00:00Z

void detectInvitation(benchmark::State& state) {
  const quorbel::DataDetector detector;
  for (auto _ : state)
    benchmark::DoNotOptimize(detector.detectDataItems(invitation, reference, QStringLiteral("America/New_York")));
}
BENCHMARK(detectInvitation)->Unit(benchmark::kMicrosecond);

void detectLongEmail(benchmark::State& state) {
  const quorbel::DataDetector detector;
  // state.range(0) is the Arg value, so the text is 40 or 400 copies.
  const QString text = invitation.repeated(static_cast<int>(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(detector.detectDataItems(text, reference, QStringLiteral("America/New_York")));
  // QString stores two-byte UTF-16 units, so this reports UTF-16 bytes rather than characters; the
  // goal in the label is not checked.
  state.SetBytesProcessed(state.iterations() * text.size() * 2);
  state.SetLabel("goal >= 10 MB/s");
}
BENCHMARK(detectLongEmail)->Arg(40)->Arg(400)->Unit(benchmark::kMillisecond);

void appendPatternLinksOnly(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(quorbel::appendPatternLinks(invitation, {}));
}
BENCHMARK(appendPatternLinksOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
