#include "calendar/ExpansionBudget.h"

namespace quorbel {

namespace {

// A real calendar needs a few hundred occurrences in a query's window, and a
// few thousand for a daily series with a COUNT, walked from its first day.
// An occurrence costs libical a few microseconds, so a file over its share is
// left out within milliseconds. The time is the last resort, against rules
// whose single steps are slow; it is generous, since what a file may still
// read should not depend on how busy the machine is.
constexpr qint64 occurrencesPerQuery = 20'000;
constexpr qint64 occurrencesPerFile = 5'000;
constexpr std::chrono::milliseconds timePerQuery{500};

}  // namespace

ExpansionBudget::ExpansionBudget(qint64 occurrences, qint64 occurrencesPerFile,
                                 std::chrono::steady_clock::duration time)
    : occurrencesLeft_(occurrences),
      occurrencesPerFile_(occurrencesPerFile),
      fileOccurrencesLeft_(occurrencesPerFile),
      deadline_(std::chrono::steady_clock::now() + time) {}

ExpansionBudget ExpansionBudget::forQuery() { return {occurrencesPerQuery, occurrencesPerFile, timePerQuery}; }

void ExpansionBudget::startFile() { fileOccurrencesLeft_ = occurrencesPerFile_; }

bool ExpansionBudget::take() {
  if (occurrencesLeft_ <= 0 || fileOccurrencesLeft_ <= 0 || std::chrono::steady_clock::now() >= deadline_) return false;
  --occurrencesLeft_;
  --fileOccurrencesLeft_;
  return true;
}

}  // namespace quorbel
