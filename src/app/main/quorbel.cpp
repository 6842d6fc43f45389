#include "app/AddCommand.h"
#include "app/CalendarsCommand.h"
#include "app/ExtractCommand.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

struct Command {
  const char* name;
  int (*run)(const QStringList& arguments);  // the arguments after the name; returns the exit status
  const char* usage;
};

const Command commands[] = {
    {"extract", quorbel::runExtractCommand, quorbel::extractUsage},
    {"calendars", quorbel::runCalendarsCommand, quorbel::calendarsUsage},
    {"add", quorbel::runAddCommand, quorbel::addUsage},
};

}  // namespace

int main(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  QStringList arguments = QCoreApplication::arguments().mid(1);
  const QString name = arguments.isEmpty() ? QString() : arguments.takeFirst();
  for (const Command& command : commands) {
    if (name == QLatin1String(command.name)) return command.run(arguments);
  }
  std::fputs("usage:\n", stderr);
  for (const Command& command : commands) std::fprintf(stderr, "  quorbel %s\n", command.usage);
  return 2;
}
