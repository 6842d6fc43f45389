#pragma once

#include "coordination/ExtractionEngine.h"

#include <gtest/gtest.h>

namespace quorbel {

// Monday 9 March 2026, 09:00 in New York.
inline constexpr Instant mondayMorningInNewYork = 1773061200;

inline constexpr const char* newYork = "America/New_York";

// The real analysers behind one engine for the whole suite, reading texts as of
// Monday morning in New York.
class RealAnalysersTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();

  static EventDraft draftOf(const QString& text);
  // The instant of a wall-clock time in 2026 in the zone.
  static Instant at(const char* zone, int month, int day, int hour = 0, int minute = 0);

 private:
  static ExtractionEngine* engine;
};

}  // namespace quorbel
