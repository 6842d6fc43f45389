/*
 * Hosts the date parser script in one JavaScriptCore context and turns its answers into
 * candidates. Construction runs load, which creates the context, installs handleException and
 * exposes loadLocales to the script as a global function. load then evaluates the prelude, the
 * bundle and a probe, and keeps the compiled wrapper in parseFunction_. parse passes the text,
 * reference instant and zone offset to that wrapper, decodes the returned JSON and converts each
 * result with candidateFromRawResult. exceptionRaised_ is shared between the handler and every
 * engine call, so each call clears it first and reads it right after.
 */
#include "analysis/ChronoBridge.h"

#include "analysis/ChronoAnswer.h"
#include "analysis/ChronoCandidateConversion.h"
#include "core/DateCalendar.h"
#include "core/InternetDateTime.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <jsc/jsc.h>

namespace quorbel {

namespace {

constexpr auto scriptFileName = "chrono.bundle.js";
constexpr auto missingScriptError = "chrono.bundle.js missing from bundle";
constexpr auto localesScriptFileName = "chrono-locales.bundle.js";
constexpr auto missingLocalesScriptError = "chrono-locales.bundle.js missing from bundle";
constexpr auto loadLocalesFunctionName = "loadChronoLocales";
constexpr auto parseFunctionMissingError = "QuorbelChrono.parse was not found";
constexpr auto unknownEngineError = "Unknown JavaScriptCore error";
constexpr auto noContextError = "JavaScriptCore could not create a script context";

// Gives the usual global names to the global object, for bundle code that looks one of them up.
constexpr QByteArrayView prelude = "var window = this; var self = this; var global = this;";
// Evaluated after the bundle; true only when the bundle defined QuorbelChrono with a parse
// function.
constexpr QByteArrayView probe = "typeof QuorbelChrono === 'object' && typeof QuorbelChrono.parse === 'function'";
// Compiled once and then called, rather than a script evaluated per text.
constexpr QByteArrayView wrapper =
    "(function(text, ref, tz) {\n"
    "  try {\n"
    "    return JSON.stringify(QuorbelChrono.parse(text, ref, tz));\n"
    "  } catch (error) {\n"
    "    return JSON.stringify({ error: String(error && error.message ? error.message : error) });\n"
    "  }\n"
    "})";

// The file's bytes when they are UTF-8 text.
std::optional<QByteArray> readUtf8File(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  QStringDecoder decoder(QStringDecoder::Utf8);
  // Decoded only to check the encoding; the text is discarded and the raw bytes are returned.
  [[maybe_unused]] const QString text = decoder.decode(bytes);
  if (decoder.hasError()) return std::nullopt;
  return bytes;
}

JSCValue* stringValue(JSCContext* context, const QByteArray& utf8) {
  // Through GBytes, so that NUL characters in the text survive.
  GBytes* bytes = g_bytes_new(utf8.constData(), static_cast<gsize>(utf8.size()));
  JSCValue* value = jsc_value_new_string_from_bytes(context, bytes);
  g_bytes_unref(bytes);
  return value;
}

}  // namespace

void ChronoBridge::ValueDeleter::operator()(JSCValue* value) const { g_object_unref(value); }

ChronoBridge::ChronoBridge(const QString& resourceDirectory) : resourceDirectory_(resourceDirectory) {
  // Failure throws nothing: it leaves loaded_ false and its reason in lastError_.
  load(resourceDirectory);
}

ChronoBridge::~ChronoBridge() {
  if (!context_) return;
  parseFunction_.reset();
  // Nothing reaches this bridge after it is gone.
  jsc_context_pop_exception_handler(context_);
  g_object_unref(context_);
}

void ChronoBridge::handleException(JSCContext*, JSCException* exception, void* bridge) {
  auto* self = static_cast<ChronoBridge*>(bridge);
  self->exceptionRaised_ = true;
  // Without an exception object, the message falls back to the generic one.
  char* text = exception ? jsc_exception_to_string(exception) : nullptr;
  self->lastError_ = text ? QString::fromUtf8(text) : QString::fromLatin1(unknownEngineError);
  g_free(text);
}

void ChronoBridge::loadLocales(void* bridge) {
  auto* self = static_cast<ChronoBridge*>(bridge);
  const std::optional<QByteArray> script =
      readUtf8File(QDir(self->resourceDirectory_).filePath(QString::fromLatin1(localesScriptFileName)));
  if (!script) {
    // The failure reaches the calling script as a thrown error, since the callback has no return
    // value.
    jsc_context_throw(self->context_, missingLocalesScriptError);
    return;
  }
  self->evaluate(*script);
}

void ChronoBridge::load(const QString& resourceDirectory) {
  // Creation is tried a second time when the first attempt returns null.
  for (int attempt = 0; attempt < 2 && !context_; ++attempt) context_ = jsc_context_new();
  if (!context_) {
    lastError_ = QString::fromLatin1(noContextError);
    return;
  }
  // Registered before any evaluation, so every uncaught exception in loading or parsing is
  // recorded; the destructor pops it.
  jsc_context_push_exception_handler(context_, &ChronoBridge::handleException, this, nullptr);
  const Value loadLocalesFunction(jsc_value_new_function(
      context_, loadLocalesFunctionName, G_CALLBACK(&ChronoBridge::loadLocales), this, nullptr, G_TYPE_NONE, 0));
  jsc_context_set_value(context_, loadLocalesFunctionName, loadLocalesFunction.get());

  const std::optional<QByteArray> script =
      readUtf8File(QDir(resourceDirectory).filePath(QString::fromLatin1(scriptFileName)));
  if (!script) {
    lastError_ = QString::fromLatin1(missingScriptError);
    return;
  }
  // The prelude must run before the bundle. Neither result is checked, since the probe decides
  // whether loading worked.
  evaluate(prelude);
  evaluate(*script);
  const Value found = evaluate(probe);
  if (found && jsc_value_to_boolean(found.get())) {
    // Evaluating the parenthesised function expression yields the function value, which every
    // later parse calls.
    parseFunction_ = evaluate(wrapper);
    loaded_ = parseFunction_ != nullptr;
    return;
  }
  lastError_ = QString::fromLatin1(parseFunctionMissingError);
}

ChronoBridge::Value ChronoBridge::evaluate(QByteArrayView code) {
  // Cleared first, because only the handler ever sets it.
  exceptionRaised_ = false;
  Value result(jsc_context_evaluate(context_, code.data(), code.size()));
  if (exceptionRaised_) return nullptr;
  return result;
}

QList<ChronoParseCandidate> ChronoBridge::parse(const QString& text, Instant referenceDate,
                                                const QString& timeZoneIdentifier) {
  if (!loaded_) return {};
  // Rebuilt only when the zone changes: two parses in one zone share a calendar, and a parse in
  // another zone replaces it.
  if (!calendar_ || calendarZone_ != timeZoneIdentifier) {
    calendar_.emplace(timeZoneIdentifier);
    calendarZone_ = timeZoneIdentifier;
  }
  const DateCalendar& zoneCalendar = *calendar_;
  // Whole minutes east of UTC, truncated toward zero.
  const int offsetMinutes = zoneCalendar.secondsFromUtc(referenceDate) / 60;
  const Value textArgument(stringValue(context_, text.toUtf8()));
  const Value referenceArgument(stringValue(context_, formatInternetDateTime(referenceDate).toUtf8()));
  const Value offsetArgument(jsc_value_new_number(context_, offsetMinutes));
  exceptionRaised_ = false;
  // Exceptions inside the script are caught by the wrapper and come back as an error object. A
  // null result or a raised flag here therefore means the call itself failed.
  const Value result(jsc_value_function_call(parseFunction_.get(), JSC_TYPE_VALUE, textArgument.get(), JSC_TYPE_VALUE,
                                             referenceArgument.get(), JSC_TYPE_VALUE, offsetArgument.get(),
                                             G_TYPE_NONE));
  if (!result || exceptionRaised_) return {};
  // Converting the result may raise again, so the flag is cleared before and tested after.
  exceptionRaised_ = false;
  GBytes* answerBytes = jsc_value_to_string_as_bytes(result.get());
  if (!answerBytes || exceptionRaised_) {
    if (answerBytes) g_bytes_unref(answerBytes);
    return {};
  }
  gsize size = 0;
  const auto* data = static_cast<const char*>(g_bytes_get_data(answerBytes, &size));
  // Copied before the bytes are released, since data points into them.
  const QByteArray json(data, static_cast<qsizetype>(size));
  g_bytes_unref(answerBytes);

  const std::optional<ChronoAnswer> answer = decodeChronoAnswer(json);
  if (!answer) return {};
  if (const auto* error = std::get_if<ChronoScriptError>(&*answer)) {
    // The script's own error message replaces the latest problem.
    lastError_ = error->error;
    return {};
  }
  QList<ChronoParseCandidate> candidates;
  for (const ChronoRawResult& raw : std::get<QList<ChronoRawResult>>(*answer)) {
    // Results whose start resolves to no instant are dropped; the others keep the script's order.
    if (std::optional<ChronoParseCandidate> candidate = candidateFromRawResult(raw, zoneCalendar)) {
      candidates.append(std::move(*candidate));
    }
  }
  return candidates;
}

}  // namespace quorbel
