/*
 * Keeps, per event-file path, either the parsed events of a file without recurrence or the raw
 * text of a recurring one. An entry is reused only while the file's stat identity, the local zone
 * and the calendar all match. The mutex guards only the map: the entry is copied out, and reading
 * and parsing run unlocked before the new entry is stored.
 */
#include "calendar/VdirEventCache.h"

#include "calendar/VdirEventReading.h"
#include "core/BoundedFileReading.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace quorbel {

namespace {

// Bigger files are not calendar items; reading them would only cost memory.
constexpr qint64 eventFileLimit = 16 * 1024 * 1024;
// Single events are read once over this span (1900 to 2200); a window
// outside it is read from the file itself.
constexpr Instant spanStart = -2'208'988'800;
constexpr Instant spanEnd = 7'258'118'400;

constexpr qint64 nanosecondsPerSecond = 1'000'000'000;

// A path that cannot be stat'ed, or is not a regular file, gives no identity and so no events.
std::optional<VdirFileIdentity> identityOf(const QString& path) {
  struct stat status {};
  if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  // Times become nanoseconds since the epoch: seconds × 1,000,000,000 plus the nanosecond part.
  return VdirFileIdentity{static_cast<quint64>(status.st_ino), static_cast<qint64>(status.st_size),
                          static_cast<qint64>(status.st_mtim.tv_sec) * nanosecondsPerSecond + status.st_mtim.tv_nsec,
                          static_cast<qint64>(status.st_ctim.tv_sec) * nanosecondsPerSecond + status.st_ctim.tv_nsec};
}

}  // namespace

std::optional<QList<StoreEvent>> VdirEventCache::overlapping(const QString& path, const StoreCalendar& calendar,
                                                             Instant start, Instant end, const QString& localZone,
                                                             ExpansionBudget& budget) {
  const std::optional<VdirFileIdentity> identity = identityOf(path);
  if (!identity) return std::nullopt;
  Entry entry;
  bool cached = false;
  {
    const std::lock_guard lock(mutex_);
    if (const auto found = entries_.constFind(path); found != entries_.constEnd()) {
      cached = found->identity == *identity && found->localZone == localZone && found->calendar == calendar;
      if (cached) entry = *found;
    }
  }
  if (!cached) {
    const std::expected<QByteArray, FileReadFailure> text = readRegularFile(path, eventFileLimit);
    if (!text) return std::nullopt;
    entry = Entry{*identity, localZone, calendar, hasRecurringEvents(*text), {}, {}};
    if (entry.recurring) {
      entry.text = *text;
    } else {
      // Parsing over the whole span spends the caller's budget; if it runs out, nothing is cached
      // and the file gives nothing.
      std::optional<QList<StoreEvent>> events =
          overlappingEvents(*text, calendar, spanStart, spanEnd, localZone, budget);
      if (!events) return std::nullopt;
      entry.events = std::move(*events);
    }
    const std::lock_guard lock(mutex_);
    entries_.insert(path, entry);
  }
  if (entry.recurring) return overlappingEvents(entry.text, calendar, start, end, localZone, budget);
  // Cached single events only cover the span, so a window reaching past it reads the file again,
  // uncached.
  if (start < spanStart || end > spanEnd) {
    const std::expected<QByteArray, FileReadFailure> text = readRegularFile(path, eventFileLimit);
    if (!text) return std::nullopt;
    return overlappingEvents(*text, calendar, start, end, localZone, budget);
  }
  QList<StoreEvent> events;
  for (const StoreEvent& event : entry.events) {
    // Half-open overlap: an event ending exactly at start or beginning exactly at end is left out.
    if ((*event.start < end) && (*event.end > start)) events.append(event);
  }
  return events;
}

void VdirEventCache::keepOnly(const QString& folder, const QSet<QString>& present) {
  // The prefix ends in a separator, so "/cal" does not match "/calendar/x.ics", and entries in
  // subfolders are never pruned.
  const QString prefix = QDir(folder).filePath(QString());
  const std::lock_guard lock(mutex_);
  for (auto entry = entries_.begin(); entry != entries_.end();) {
    const bool inFolder = entry.key().startsWith(prefix) && !entry.key().mid(prefix.size()).contains(QLatin1Char('/'));
    entry = inFolder && !present.contains(entry.key()) ? entries_.erase(entry) : std::next(entry);
  }
}

}  // namespace quorbel
