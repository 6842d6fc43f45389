/*
 * Serves events from a vdir root. Every call rescans the folder tree through vdirCalendars instead
 * of keeping a list, so calendars that other tools add or remove show up on the next call.
 * prepareRoot is shared by both access requests and serialised by a mutex. It creates and probes
 * the root, then makes a calendar when none exists. events walks the requested calendars with one
 * shared expansion budget and reads files through the cache. save looks the target calendar up
 * under the root again and writes one file per UID.
 */
#include "calendar/VdirStore.h"

#include "calendar/ICSExporter.h"
#include "calendar/VdirEventCache.h"
#include "calendar/VdirEventText.h"
#include "calendar/VdirLayout.h"
#include "core/AtomicFile.h"
#include "core/BoundedFileReading.h"
#include "core/TextRules.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <algorithm>

namespace quorbel {

namespace {

// The calendar made for a user who has none.
bool makePersonalCalendar(const QString& root) {
  // mkpath also succeeds when the folder already exists. The displayname file gives the calendar
  // the title "Personal".
  const QString folder = QDir(root).filePath(QStringLiteral("personal"));
  return QDir().mkpath(folder) &&
         writeFileAtomically(QDir(folder).filePath(QStringLiteral("displayname")), "Personal\n").has_value();
}

std::optional<VdirCalendar> calendarWithIdentifier(const QString& root, const QString& identifier) {
  // The lookup rescans the root, so an identifier that names no listed calendar is never matched.
  for (const VdirCalendar& calendar : vdirCalendars(root)) {
    if (calendar.calendar.identifier == identifier) return calendar;
  }
  return std::nullopt;
}

QList<StoreEvent> eventsIn(VdirEventCache& cache, const VdirCalendar& calendar, const EventPredicate& predicate,
                           ExpansionBudget& budget) {
  QList<StoreEvent> events;
  const QDir folder(calendar.path);
  QSet<QString> present;
  // Hidden files are included so dot-named items are read too. Sorting by name keeps the result
  // order stable.
  for (const QString& name : folder.entryList({QStringLiteral("*.ics")}, QDir::Files | QDir::Hidden, QDir::Name)) {
    const QString path = folder.filePath(name);
    present.insert(path);
    // A file over the budget is left out of this query; the others still answer.
    if (auto found = cache.overlapping(path, calendar.calendar, predicate.start, predicate.end,
                                       predicate.timeZoneIdentifier, budget)) {
      events.append(*found);
    }
  }
  // Called after the loop so that present holds every .ics path of this folder seen on this pass.
  cache.keepOnly(calendar.path, present);
  return events;
}

}  // namespace

VdirStore::VdirStore(QString root) : root_(std::move(root)) {}

QString VdirStore::defaultRoot() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
      .filePath(QStringLiteral("calendars"));
}

bool VdirStore::prepareRoot() {
  const std::lock_guard lock(preparing_);
  // mkpath also succeeds when the root already exists.
  if (!QDir().mkpath(root_)) return false;
  // Writing a file is the only sure test: permission bits say little to root
  // or on a read-only mount.
  if (!QTemporaryFile(QDir(root_).filePath(QStringLiteral(".quorbel-XXXXXX"))).open()) return false;
  // A root that already has a calendar is left as it is. Otherwise success also depends on
  // creating "Personal".
  return !vdirCalendars(root_).isEmpty() || makePersonalCalendar(root_);
}

// Both access levels come down to the same preparation, and the result here is only the bool from
// prepareRoot.
std::expected<bool, PlatformError> VdirStore::requestWriteOnlyAccessToEvents() { return prepareRoot(); }

std::expected<bool, PlatformError> VdirStore::requestFullAccessToEvents() { return prepareRoot(); }

std::optional<StoreCalendar> VdirStore::defaultCalendarForNewEvents() const {
  QList<VdirCalendar> writable;
  for (const VdirCalendar& calendar : vdirCalendars(root_)) {
    if (calendar.writable) writable.append(calendar);
  }
  // Writable calendars are ordered by localised, case-insensitive title, with ties broken by
  // identifier. Titles "work" and "Personal" give "Personal".
  const auto first = std::min_element(writable.begin(), writable.end(), [](const auto& a, const auto& b) {
    const int byTitle = localizedCaseInsensitiveCompare(a.calendar.title, b.calendar.title);
    return byTitle != 0 ? byTitle < 0 : a.calendar.identifier < b.calendar.identifier;
  });
  if (first == writable.end()) return std::nullopt;
  return first->calendar;
}

QList<StoreCalendar> VdirStore::eventCalendars() const {
  QList<StoreCalendar> calendars;
  for (const VdirCalendar& calendar : vdirCalendars(root_)) calendars.append(calendar.calendar);
  return calendars;
}

QList<StoreEvent> VdirStore::events(const EventPredicate& predicate) const {
  QList<StoreEvent> events;
  // One budget covers the whole query, so calendars walked later get what earlier ones left.
  ExpansionBudget budget = ExpansionBudget::forQuery();
  for (const VdirCalendar& calendar : vdirCalendars(root_)) {
    // A predicate without a calendar list means every calendar. Otherwise a calendar is read only
    // when its identifier is in the list.
    const bool asked = !predicate.calendars || std::any_of(predicate.calendars->begin(), predicate.calendars->end(),
                                                           [&](const StoreCalendar& wanted) {
                                                             return wanted.identifier == calendar.calendar.identifier;
                                                           });
    if (asked) events.append(eventsIn(cache_, calendar, predicate, budget));
  }
  return events;
}

StoreEvent VdirStore::makeEvent() {
  StoreEvent event;
  // A fresh UID, so the event can be saved without the caller providing one.
  event.identifier = newEventUid();
  return event;
}

std::expected<void, PlatformError> VdirStore::save(const StoreEvent& event) {
  // Only a calendar found under the root is written to, whatever identifier comes in.
  const std::optional<VdirCalendar> calendar =
      event.calendar ? calendarWithIdentifier(root_, event.calendar->identifier) : std::nullopt;
  if (!calendar) return std::unexpected(PlatformError{QStringLiteral("The calendar folder was not found.")});
  const QString uid = event.identifier.value_or(QString());
  // The UID becomes the file name. A slash would place the file in another folder, and a leading
  // dot would make it hidden or a dot entry.
  if (uid.isEmpty() || uid.contains(QLatin1Char('/')) || uid.startsWith(QLatin1Char('.')) || !event.start ||
      !event.end) {
    return std::unexpected(
        PlatformError{QStringLiteral("The event cannot be stored without a usable identifier and dates.")});
  }
  const QString path = QDir(calendar->path).filePath(uid + QStringLiteral(".ics"));
  // DTSTAMP takes the current time in whole seconds. Saving again with the same UID targets the
  // same file path.
  return writeFileAtomically(path, vdirEventText(event, QDateTime::currentSecsSinceEpoch()).toUtf8());
}

}  // namespace quorbel
