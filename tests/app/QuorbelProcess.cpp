/*
 * Runs the built program as a child process in the given folder and environment, feeds it all of
 * its input at once, and splits its standard error into non-empty lines.
 */
#include "QuorbelProcess.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace quorbel::testing {

ProgramRun runQuorbel(const QStringList& arguments, const QByteArray& input, const QString& folder,
                      const QProcessEnvironment& environment) {
  QProcess process;
  process.setWorkingDirectory(folder);
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(QUORBEL_EXECUTABLE), arguments);
  process.write(input);
  // Closing the write channel ends standard input, so a program that reads to the end can go on.
  process.closeWriteChannel();
  EXPECT_TRUE(process.waitForFinished(60000));
  ProgramRun run;
  // A crash yields -1 rather than a leftover exit code.
  run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.output = process.readAllStandardOutput();
  for (const QByteArray& line : process.readAllStandardError().split('\n')) {
    if (!line.isEmpty()) run.errors.append(QString::fromUtf8(line));
  }
  return run;
}

}  // namespace quorbel::testing
