#pragma once

#include <QString>
#include <QUrl>

namespace quorbel {

// How a save ended: in the store, or in an .ics file because the store failed.
// After an export that failed too, the file is /dev/null and the reason the
// export's.
struct CalendarSaveOutcome {
  enum class Kind { saved, exportedICS };

  Kind kind = Kind::saved;
  QUrl file;       // exportedICS
  QString reason;  // exportedICS

  static CalendarSaveOutcome saved() { return {}; }
  static CalendarSaveOutcome exportedICS(QUrl file, QString reason) {
    return {Kind::exportedICS, std::move(file), std::move(reason)};
  }

  bool operator==(const CalendarSaveOutcome&) const = default;
};

}  // namespace quorbel
