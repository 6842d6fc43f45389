#pragma once

#include "core/EventStoreProviding.h"

#include <QList>
#include <QString>

namespace quorbel {

struct VdirCalendar {
  StoreCalendar calendar;
  QString path;
  bool writable = false;

  bool operator==(const VdirCalendar&) const = default;
};

// The calendars under a vdir root, ordered by identifier. A calendar is a
// folder directly under the root, or one level deeper below an account folder
// (a folder holding folders but no events), whose name is the calendar's
// source title. Its identifier is its path relative to the root; its title
// is its displayname file, else its folder name; its colour is its color
// file (#RRGGBB or #RRGGBBAA). Hidden folders are left out.
QList<VdirCalendar> vdirCalendars(const QString& root);

// "#RRGGBB" or "#RRGGBBAA" as sRGB components, nothing for anything else.
std::optional<CalendarSwatch> swatchFromHex(const QString& text);

}  // namespace quorbel
