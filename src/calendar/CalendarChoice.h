#pragma once

#include "core/CalendarSwatch.h"

#include <QString>

#include <optional>

namespace quorbel {

// A calendar as review offers it.
struct CalendarChoice {
  QString id;
  QString title;
  std::optional<QString> sourceTitle;  // trimmed, never empty
  std::optional<CalendarSwatch> swatch;
  bool isDefault = false;

  // "Home (iCloud) - default": the title, the account when it says something
  // more, and the default mark.
  QString displayName() const;

  bool operator==(const CalendarChoice&) const = default;
};

}  // namespace quorbel
