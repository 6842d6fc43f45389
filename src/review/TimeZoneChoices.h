#pragma once

#include "core/EventDraft.h"
#include "core/Instant.h"

#include <QList>
#include <QString>

#include <optional>

namespace quorbel {

// One entry of the time zone picker.
struct TimeZoneChoice {
  QString id;     // stored in the draft when chosen
  QString title;  // "Asia/Tokyo (GMT+09:00)"

  bool operator==(const TimeZoneChoice&) const = default;
};

// The draft's zone, the system's and a short fixed list, each once, unknown
// zones left out; labels carry the offset in force at `at`, the event's start
// (or the shown day), since daylight saving depends on the date.
QList<TimeZoneChoice> timeZoneChoices(const QString& draftZone, Instant at);

// "Asia/Tokyo (GMT+09:00)", with the offset in force at `at`.
QString timeZoneLabel(const QString& zone, Instant at);

// One line of the preview under the date rows.
struct TimeZonePreviewRow {
  enum class Tint { accent, orange };

  QString systemImage;  // "location.north.fill", "sun.max.fill"
  QString title;
  QString subtitle;
  QString timeRange;  // "9:00 AM - 10:00 AM"
  Tint tint = Tint::accent;

  bool operator==(const TimeZonePreviewRow&) const = default;
};

// How the draft's time reads in the system zone and in the event's zone (or
// New York when the two are the same). Nothing for an all-day draft or one
// without a start.
QList<TimeZonePreviewRow> timeZonePreviewRows(const EventDraft& draft);

}  // namespace quorbel
