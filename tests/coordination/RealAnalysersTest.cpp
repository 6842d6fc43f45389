/*
 * Holds the single ExtractionEngine that every test deriving from RealAnalysersTest shares. It is
 * created before the suite runs and deleted after it. draftOf sends a text through that engine as
 * of Monday morning in New York and returns the draft. at turns a wall-clock time in 2026 in a
 * named zone into an instant, which gives the expected values that the tests compare against.
 */
#include "RealAnalysersTest.h"

#include "core/DateCalendar.h"

namespace quorbel {

ExtractionEngine* RealAnalysersTest::engine = nullptr;

void RealAnalysersTest::SetUpTestSuite() { engine = new ExtractionEngine; }

void RealAnalysersTest::TearDownTestSuite() {
  delete engine;
  engine = nullptr;
}

EventDraft RealAnalysersTest::draftOf(const QString& text) {
  // Waits on the engine's future. A failed outcome becomes a default Extraction, so a failure
  // shows up as empty draft fields in the expectations and does not stop the test here.
  return engine->extract({TextSource{text}, mondayMorningInNewYork, QString::fromLatin1(newYork), false})
      .result()
      .value_or(Extraction{})
      .draft;
}

Instant RealAnalysersTest::at(const char* zone, int month, int day, int hour, int minute) {
  return *DateCalendar(QString::fromLatin1(zone))
              .instant({.year = 2026, .month = month, .day = day, .hour = hour, .minute = minute});
}

}  // namespace quorbel
