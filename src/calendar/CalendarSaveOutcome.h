#pragma once

#include <QString>
#include <QUrl>

#include <variant>

namespace quorbel {

// The event is in the calendar store.
struct SavedToStore {
  bool operator==(const SavedToStore&) const = default;
};

// The store failed; the draft was written to an .ics file, which was opened.
struct ExportedICS {
  QUrl file;
  QString reason;  // why the store failed

  bool operator==(const ExportedICS&) const = default;
};

// The store failed and so did the .ics export: the event was kept nowhere.
struct ExportFailed {
  QString storeReason;
  QString exportReason;

  bool operator==(const ExportFailed&) const = default;
};

// How a save ended.
using CalendarSaveOutcome = std::variant<SavedToStore, ExportedICS, ExportFailed>;

}  // namespace quorbel
