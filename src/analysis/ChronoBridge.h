#pragma once

#include "core/ChronoParsing.h"
#include "core/DateCalendar.h"

#include <QByteArrayView>
#include <QString>

#include <memory>
#include <optional>

typedef struct _JSCContext JSCContext;
typedef struct _JSCException JSCException;
typedef struct _JSCValue JSCValue;

namespace quorbel {

// Runs the date parser script chrono.bundle.js in a JavaScriptCore context.
// The script is loaded once, at creation; a bridge that fails to load stays
// unusable and every parse answers an empty list. The script asks for its
// parsers of the other languages, chrono-locales.bundle.js, only on the first text
// in one of them. Inputs travel through
// global variables of the one context, so calls must never overlap.
class ChronoBridge final : public ChronoParsing {
 public:
  // Loads chrono.bundle.js from the folder of the application's data files.
  explicit ChronoBridge(const QString& resourceDirectory);
  ~ChronoBridge() override;
  ChronoBridge(const ChronoBridge&) = delete;
  ChronoBridge& operator=(const ChronoBridge&) = delete;

  // Never fails: every problem gives an empty list, its reason in lastError().
  QList<ChronoParseCandidate> parse(const QString& text, Instant referenceDate,
                                    const QString& timeZoneIdentifier) override;

  bool loaded() const { return loaded_; }

  // The latest problem, kept for diagnosis; never cleared.
  const std::optional<QString>& lastError() const { return lastError_; }

 private:
  struct ValueDeleter {
    void operator()(JSCValue* value) const;
  };
  using Value = std::unique_ptr<JSCValue, ValueDeleter>;

  static void handleException(JSCContext* context, JSCException* exception, void* bridge);
  // The script's loadChronoLocales(): evaluates chrono-locales.bundle.js, or throws.
  static void loadLocales(void* bridge);
  void load(const QString& resourceDirectory);
  // Nothing when the evaluation raised an uncaught exception.
  Value evaluate(QByteArrayView code);

  QString resourceDirectory_;
  JSCContext* context_ = nullptr;
  bool loaded_ = false;
  Value parseFunction_;  // the wrapper around QuorbelChrono.parse, once loaded
  bool exceptionRaised_ = false;
  // The calendar of the latest parse's zone, kept for the next parse: making one
  // costs about a tenth of a short text's parse.
  QString calendarZone_;
  std::optional<DateCalendar> calendar_;
  std::optional<QString> lastError_;
};

}  // namespace quorbel
