#include "analysis/ChronoAnswer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QVariant>

#include <cmath>

namespace quorbel {

namespace {

constexpr double int64Bound = 9223372036854775808.0;  // 2^63

// A JSON number without a fractional part, within the signed 64-bit range.
std::optional<qint64> integerFrom(const QJsonValue& value) {
  if (!value.isDouble()) return std::nullopt;
  const QVariant exact = value.toVariant();
  if (exact.typeId() == QMetaType::LongLong) return exact.toLongLong();
  const double number = value.toDouble();
  if (std::trunc(number) != number || number < -int64Bound || number >= int64Bound) return std::nullopt;
  return static_cast<qint64>(number);
}

std::optional<ChronoComponentPayload> payloadFrom(const QJsonValue& value) {
  if (!value.isObject()) return std::nullopt;
  const QJsonObject object = value.toObject();
  const QJsonValue iso = object.value(QLatin1String("iso"));
  const QJsonValue values = object.value(QLatin1String("values"));
  if (!iso.isString() || !values.isObject()) return std::nullopt;

  ChronoComponentPayload payload{iso.toString(), {}};
  const QJsonObject members = values.toObject();
  for (auto member = members.begin(); member != members.end(); ++member) {
    if (!member.value().isObject()) return std::nullopt;
    const QJsonObject component = member.value().toObject();
    const std::optional<qint64> number = integerFrom(component.value(QLatin1String("value")));
    const QJsonValue certain = component.value(QLatin1String("certain"));
    if (!number || !certain.isBool()) return std::nullopt;
    payload.values.insert(member.key(), {*number, certain.toBool()});
  }
  return payload;
}

std::optional<ChronoRawResult> rawResultFrom(const QJsonValue& value) {
  if (!value.isObject()) return std::nullopt;
  const QJsonObject object = value.toObject();
  const std::optional<qint64> index = integerFrom(object.value(QLatin1String("index")));
  const QJsonValue text = object.value(QLatin1String("text"));
  std::optional<ChronoComponentPayload> start = payloadFrom(object.value(QLatin1String("start")));
  if (!index || !text.isString() || !start) return std::nullopt;

  ChronoRawResult result{*index, text.toString(), std::move(*start), std::nullopt};
  const QJsonValue end = object.value(QLatin1String("end"));
  if (!end.isUndefined() && !end.isNull()) {
    result.end = payloadFrom(end);
    if (!result.end) return std::nullopt;
  }
  return result;
}

}  // namespace

std::optional<ChronoAnswer> decodeChronoAnswer(const QByteArray& json) {
  QJsonParseError parseError{};
  const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
  if (parseError.error != QJsonParseError::NoError) return std::nullopt;

  if (document.isObject()) {
    const QJsonValue error = document.object().value(QLatin1String("error"));
    if (!error.isString()) return std::nullopt;
    return ChronoScriptError{error.toString()};
  }

  QList<ChronoRawResult> results;
  for (const QJsonValue element : document.array()) {
    std::optional<ChronoRawResult> result = rawResultFrom(element);
    if (!result) return std::nullopt;
    results.append(std::move(*result));
  }
  return results;
}

}  // namespace quorbel
