#pragma once

#include "calendar/ExpansionBudget.h"
#include "core/EventStoreProviding.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <mutex>
#include <optional>

namespace quorbel {

// Inode, size and nanosecond times of a file: a file written again or renamed
// into place differs in one of them.
struct VdirFileIdentity {
  quint64 inode = 0;
  qint64 size = 0;
  qint64 modifiedNanoseconds = 0;
  qint64 changedNanoseconds = 0;

  bool operator==(const VdirFileIdentity&) const = default;
};

// What the vdir store read from its event files, kept while a file stays the same, so a conflict query re-reads only
// what changed. A file without recurrence is parsed once and its events filtered by each window; a recurring one keeps
// its text and is expanded per window. Safe to call from several threads.
class VdirEventCache {
 public:
  // The events of the file that overlap [start, end), floating times read in
  // `localZone`; nothing when the file cannot be read or its rules would need
  // more than the budget has left.
  std::optional<QList<StoreEvent>> overlapping(const QString& path, const StoreCalendar& calendar, Instant start,
                                               Instant end, const QString& localZone, ExpansionBudget& budget);

  // Forgets the files of the folder that are not among `present`.
  void keepOnly(const QString& folder, const QSet<QString>& present);

 private:
  struct Entry {
    VdirFileIdentity identity;
    QString localZone;  // times without a zone were read in it
    StoreCalendar calendar;
    bool recurring = false;
    QByteArray text;           // recurring files
    QList<StoreEvent> events;  // the others, within the span below
  };

  std::mutex mutex_;
  QHash<QString, Entry> entries_;
};

}  // namespace quorbel
