#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace quorbel::testing {

struct ProgramRun {
  int status = -1;  // -1 when the program crashed or did not finish
  QByteArray output;
  QStringList errors;  // lines of standard error
};

// Runs the built quorbel program with the arguments and standard input, in
// the folder and environment given (by default the test's own).
ProgramRun runQuorbel(const QStringList& arguments, const QByteArray& input = {}, const QString& folder = {},
                      const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

}  // namespace quorbel::testing
