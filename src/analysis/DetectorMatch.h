#pragma once

#include "core/Instant.h"

#include <QUrl>

#include <optional>

namespace quorbel {

// One match of the data detector: its range in UTF-16 code units and what it
// was found to be.
struct DetectorMatch {
  qsizetype start = 0;
  qsizetype length = 0;
  std::optional<Instant> date;
  double duration = 0;  // seconds; 0 without an end
  bool isAddress = false;
  std::optional<QUrl> link;

  qsizetype end() const { return start + length; }
  bool operator==(const DetectorMatch&) const = default;
};

}  // namespace quorbel
