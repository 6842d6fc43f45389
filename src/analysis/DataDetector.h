#pragma once

#include "core/DataDetecting.h"
#include "core/LinkDetecting.h"

namespace quorbel {

// Our own detector of dates, postal addresses and links. It scans the text
// once, keeps the matches that do not overlap an earlier or longer one, and
// reports them in text order; a second pass adds plain web links it missed.
class DataDetector final : public DataDetecting, public LinkDetecting {
 public:
  DataDetectionResult detectDataItems(const QString& text, Instant referenceDate,
                                      const QString& timeZoneIdentifier) const override;
  QList<QUrl> detectLinks(const QString& text) const override;

  // Compiles the patterns all detectors share, as the first detection would;
  // from any thread, at any time, so that it may overlap other loading.
  static void compilePatterns();
};

}  // namespace quorbel
