#pragma once

#include "app/ExtractArguments.h"
#include "coordination/Extraction.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <expected>
#include <functional>

namespace quorbel {

// What one input gives: its text for standard output, or the one-line reason
// it failed.
using InputResult = std::expected<QByteArray, QString>;

// What a command does with each input's extraction.
using ExtractionHandler = std::function<InputResult(const QString& input, const Extraction& extraction)>;

// A command that extracts from each of its inputs, as `quorbel extract` does,
// and hands every extraction to its handler.
struct ExtractionCommand {
  QString name;                // "extract"; errors begin "quorbel extract: "
  QStringList commandOptions;  // the value options it takes besides --now and --time-zone
  // The handler for the checked options, or the option that is wrong. Made
  // after --time-zone has become the process's zone.
  std::function<std::expected<ExtractionHandler, CommandLineProblem>(const ExtractArguments&)> makeHandler;
};

// Parses and checks the options, then reads each input, runs the flow of its
// kind and hands the extraction on, in order. A bad option stops before any
// input; a failed input is reported on standard error and the others still
// run. Returns 0, or 2 when anything failed.
int runExtractionCommand(const ExtractionCommand& command, const QStringList& arguments);

}  // namespace quorbel
