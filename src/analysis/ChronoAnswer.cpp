/*
 * Decodes the date parser script's JSON answer with a simdjson DOM parser. decodeChronoAnswer
 * treats a top-level object as the script's error and an array as its results. rawResultFrom reads
 * each result's index, text, start and optional end, and payloadFrom reads one end's iso string
 * and its values members. integerFrom and componentName turn each member's number and key into Qt
 * values. A failure at any depth returns nothing for the whole answer, never a partial list.
 */
#include "analysis/ChronoAnswer.h"

#include <simdjson.h>

#include <array>
#include <cmath>
#include <string_view>

namespace quorbel {

namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;

// Exactly representable as a double, so the range test is exact: 2^63 is one past the largest
// qint64 and is rejected, while -2^63 is the smallest and is allowed.
constexpr double int64Bound = 9223372036854775808.0;  // 2^63

// A JSON number without a fractional part, within the signed 64-bit range.
std::optional<qint64> integerFrom(const element& value) {
  switch (value.type()) {
    case element_type::INT64:
      return value.get_int64().value_unsafe();
    case element_type::DOUBLE: {
      const double number = value.get_double().value_unsafe();
      // NaN fails the first test and infinities fail the range tests; 3.0 gives 3, while 3.5 gives
      // nothing.
      if (std::trunc(number) != number || number < -int64Bound || number >= int64Bound) return std::nullopt;
      return static_cast<qint64>(number);
    }
    // Unsigned values above the signed range, Booleans, strings, null, arrays and objects all land
    // here.
    default:
      return std::nullopt;
  }
}

std::optional<QString> stringFrom(const simdjson::simdjson_result<element>& value) {
  std::string_view text;
  // A missing key's error travels through the chained lookup into get, so an absent key and a
  // non-string value both give nothing.
  if (value.get(text) != simdjson::SUCCESS) return std::nullopt;
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Shares the text of the usual component names instead of making a new string for each.
QString componentName(std::string_view name) {
  static const std::array<QString, 9> known = {
      QStringLiteral("year"),    QStringLiteral("month"),       QStringLiteral("day"),
      QStringLiteral("weekday"), QStringLiteral("hour"),        QStringLiteral("minute"),
      QStringLiteral("second"),  QStringLiteral("millisecond"), QStringLiteral("timezoneOffset")};
  for (const QString& candidate : known) {
    // Example: "hour" returns the shared entry, while "era" falls through to a fresh decode.
    if (candidate.size() == static_cast<qsizetype>(name.size()) && candidate == QLatin1StringView(name)) {
      return candidate;
    }
  }
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

std::optional<ChronoComponentPayload> payloadFrom(const element& value) {
  simdjson::dom::object object;
  simdjson::dom::object members;
  if (value.get(object) != simdjson::SUCCESS || object["values"].get(members) != simdjson::SUCCESS) {
    return std::nullopt;
  }
  std::optional<QString> iso = stringFrom(object["iso"]);
  if (!iso) return std::nullopt;

  ChronoComponentPayload payload{std::move(*iso), {}};
  // A repeated key keeps its later value, but a certain flag set by an earlier copy stays.
  for (const auto [key, member] : members) {
    simdjson::dom::object component;
    bool certain = false;
    element number;
    if (member.get(component) != simdjson::SUCCESS || component["certain"].get(certain) != simdjson::SUCCESS ||
        component["value"].get(number) != simdjson::SUCCESS) {
      return std::nullopt;
    }
    const std::optional<qint64> integer = integerFrom(number);
    if (!integer) return std::nullopt;
    const QString name = componentName(key);
    payload.components.values.insert(name, *integer);
    // Only true flags enter the set, so a component missing from it counts as uncertain.
    if (certain) payload.components.certain.insert(name);
  }
  return payload;
}

std::optional<ChronoRawResult> rawResultFrom(const element& value) {
  simdjson::dom::object object;
  element index;
  element start;
  if (value.get(object) != simdjson::SUCCESS || object["index"].get(index) != simdjson::SUCCESS ||
      object["start"].get(start) != simdjson::SUCCESS) {
    return std::nullopt;
  }
  const std::optional<qint64> position = integerFrom(index);
  std::optional<QString> text = stringFrom(object["text"]);
  std::optional<ChronoComponentPayload> startPayload = payloadFrom(start);
  if (!position || !text || !startPayload) return std::nullopt;

  ChronoRawResult result{*position, std::move(*text), std::move(*startPayload), std::nullopt};
  element end;
  // A missing or null end means none; any other value must decode as a full payload, or the whole
  // result fails.
  if (object["end"].get(end) == simdjson::SUCCESS && !end.is_null()) {
    result.end = payloadFrom(end);
    if (!result.end) return std::nullopt;
  }
  return result;
}

}  // namespace

std::optional<ChronoAnswer> decodeChronoAnswer(const QByteArray& json) {
  // Kept for the thread's next answer: a new parser allocates its buffers
  // again, which cost more than parsing an answer.
  thread_local simdjson::dom::parser parser;
  element document;
  // The document lives in the parser's buffers until its next parse, so every string is copied
  // into a QString before this returns.
  if (parser.parse(json.constData(), static_cast<size_t>(json.size())).get(document) != simdjson::SUCCESS) {
    return std::nullopt;
  }

  // Any object is the error form; one without a string "error" is undecodable rather than an empty
  // result.
  if (document.is_object()) {
    std::optional<QString> error = stringFrom(document["error"]);
    if (!error) return std::nullopt;
    return ChronoScriptError{std::move(*error)};
  }

  simdjson::dom::array elements;
  if (document.get(elements) != simdjson::SUCCESS) return std::nullopt;
  QList<ChronoRawResult> results;
  results.reserve(static_cast<qsizetype>(elements.size()));
  for (const element item : elements) {
    std::optional<ChronoRawResult> result = rawResultFrom(item);
    if (!result) return std::nullopt;
    results.append(std::move(*result));
  }
  return results;
}

}  // namespace quorbel
