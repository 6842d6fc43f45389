#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>
#include <variant>

// The date parser script's JSON answer: either one error object or an array
// of results.
namespace quorbel {

struct ChronoComponentValue {
  qint64 value = 0;
  bool certain = false;

  bool operator==(const ChronoComponentValue&) const = default;
};

// One end of a match: the script's absolute instant and the components it read.
struct ChronoComponentPayload {
  QString iso;
  QMap<QString, ChronoComponentValue> values;

  bool operator==(const ChronoComponentPayload&) const = default;
};

struct ChronoRawResult {
  qint64 index = 0;
  QString text;
  ChronoComponentPayload start;
  std::optional<ChronoComponentPayload> end;

  bool operator==(const ChronoRawResult&) const = default;
};

struct ChronoScriptError {
  QString error;

  bool operator==(const ChronoScriptError&) const = default;
};

using ChronoAnswer = std::variant<ChronoScriptError, QList<ChronoRawResult>>;

// Strict: one result that lacks a required key or carries a value of the wrong
// type (a fractional number where an integer belongs) makes the whole answer
// undecodable. Keys not listed are ignored; "end" may be missing or null.
std::optional<ChronoAnswer> decodeChronoAnswer(const QByteArray& json);

}  // namespace quorbel
