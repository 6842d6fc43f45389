#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace quorbel {

// The exit status of a command when an option, an input or the store failed.
inline constexpr int failureStatus = 2;

// One line on standard error: "quorbel COMMAND: " and the parts that are
// not empty, joined by ": " (the file or option, what is wrong, the system's
// reason).
void reportProblem(const QString& command, QStringList parts);

// One line of tab-separated fields for scripts, as UTF-8.
QByteArray outputLine(const QStringList& fields);

// Writes to standard output at once, so results appear as each input ends.
void writeOutput(QByteArrayView output);

// Where a command writes its output, a piece at a time.
using OutputSink = std::function<void(QByteArrayView piece)>;

}  // namespace quorbel
