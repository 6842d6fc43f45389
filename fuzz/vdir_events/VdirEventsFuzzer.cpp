// Feeds arbitrary bytes to the reader of vdir event files, as if another
// program had written them into a calendar folder. Besides crashes and
// sanitizer reports, it stops when an event comes back that does not overlap
// the window asked for.
#include "calendar/VdirEventReading.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace quorbel;

constexpr Instant march2026 = 1772323200;  // 2026-03-01T00:00:00Z
constexpr Instant week = 7 * 86'400;

// Floating times and dates count in the query's zone; one with daylight saving shifts.
const QString berlin = QStringLiteral("Europe/Berlin");

void expectInWindow(const StoreCalendar& calendar, const QByteArray& text, Instant start, Instant end) {
  ExpansionBudget budget = ExpansionBudget::forQuery();
  for (const StoreEvent& event :
       overlappingEvents(text, calendar, start, end, berlin, budget).value_or(QList<StoreEvent>())) {
    const bool inside = event.start && event.end && *event.end >= *event.start && *event.start<end&& * event.end> start;
    if (inside) continue;
    std::fprintf(stderr, "event outside the window [%f, %f): %f to %f\n", start, end, event.start.value_or(-1),
                 event.end.value_or(-1));
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const StoreCalendar calendar{QStringLiteral("personal"), QStringLiteral("Personal"), std::nullopt,
                                      std::nullopt};

  const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  // A week, as a conflict query over a long event asks, and a single minute.
  expectInWindow(calendar, text, march2026, march2026 + week);
  expectInWindow(calendar, text, march2026 + 3600, march2026 + 3660);
  return 0;
}
