/*
 * Writes tab-separated UTF-8 lines for scripts to standard output, and one-line problem reports to
 * standard error.
 */
#include "app/CommandOutput.h"

#include <cstdio>

namespace quorbel {

void reportProblem(const QString& command, QStringList parts) {
  // Dropping empty parts keeps the joined line free of gaps such as ": : ".
  parts.removeAll(QString());
  const QString line = parts.join(u": ");
  // Converted to the local 8-bit encoding that the terminal expects.
  std::fprintf(stderr, "quorbel %s: %s\n", command.toLocal8Bit().constData(), line.toLocal8Bit().constData());
}

QByteArray outputLine(const QStringList& fields) { return (fields.join(u'\t') + u'\n').toUtf8(); }

void writeOutput(QByteArrayView output) {
  std::fwrite(output.constData(), 1, static_cast<std::size_t>(output.size()), stdout);
  // Flushing makes each piece appear at once even when standard output is a pipe.
  std::fflush(stdout);
}

}  // namespace quorbel
