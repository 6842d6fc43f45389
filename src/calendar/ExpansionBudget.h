#pragma once

#include <QtGlobal>

#include <chrono>

namespace quorbel {

// What one query may spend walking recurrence rules: occurrences and time
// shared by every file it reads, and a smaller share of occurrences for any
// one file, so a single file of runaway rules cannot starve the others.
// Synced calendars bring files of other people's making; this keeps a query
// answering whatever they hold.
class ExpansionBudget {
 public:
  ExpansionBudget(qint64 occurrences, qint64 occurrencesPerFile, std::chrono::steady_clock::duration time);

  // The budget a conflict query runs with.
  static ExpansionBudget forQuery();

  // Starts the share of the next file.
  void startFile();
  // Takes one occurrence; false once the file's share, the query's
  // occurrences or its time are used up.
  bool take();

 private:
  qint64 occurrencesLeft_;
  qint64 occurrencesPerFile_;
  qint64 fileOccurrencesLeft_;
  std::chrono::steady_clock::time_point deadline_;
};

}  // namespace quorbel
