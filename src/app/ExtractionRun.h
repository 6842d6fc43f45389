#pragma once

#include "app/CommandLineError.h"
#include "app/CommandLineParsing.h"
#include "app/CommandOutput.h"
#include "coordination/Extraction.h"

#include <QByteArray>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>

#include <expected>
#include <functional>

namespace quorbel {

// What one input gives: its text for standard output, or the one-line reason
// it failed.
using InputResult = std::expected<QByteArray, QString>;

// Nothing once an input's output is written, or the one-line reason it failed
// before any of it was.
using OutputResult = std::expected<void, QString>;

// What a command does with each input's extraction: it writes its output to
// `output`, whose pieces go out as they come.
using ExtractionHandler =
    std::function<OutputResult(const QString& input, const Extraction& extraction, const OutputSink& output)>;

// A command that extracts from each of its inputs, as `quorbel extract` does,
// and hands every extraction to its handler.
struct ExtractionCommand {
  CommandSummary summary;  // errors begin "quorbel NAME: "
  // The options it takes besides --now, --time-zone and --offline.
  QList<QCommandLineOption> options;
  // The handler for the parsed options, or the option that is wrong.
  std::function<std::expected<ExtractionHandler, CommandLineProblem>(const QCommandLineParser&)> makeHandler;
};

// Parses and checks the options, then reads each input, has the extraction
// engine extract from it and hands the extraction on, in order. A bad option
// stops before any input; a failed input is reported on standard error and
// the others still run. Returns 0, or 2 when anything failed.
int runExtractionCommand(const ExtractionCommand& command, const QStringList& arguments);

}  // namespace quorbel
