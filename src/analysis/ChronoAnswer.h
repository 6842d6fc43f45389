#pragma once

#include "core/ChronoParsing.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <variant>

// The date parser script's JSON answer: either one error object or an array
// of results.
namespace quorbel {

// One end of a match: the script's absolute instant and the components it
// read. The "values" object, whose members each carry an integer "value" and a
// Boolean "certain", is decoded straight into a snapshot of the components.
struct ChronoComponentPayload {
  QString iso;
  ChronoComponentSnapshot components;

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
