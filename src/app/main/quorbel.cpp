#include "app/AddCommand.h"
#include "app/ApplicationCommand.h"
#include "app/CalendarsCommand.h"
#include "app/ConflictsCommand.h"
#include "app/ExtractCommand.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstring>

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
    {"conflicts", quorbel::runConflictsCommand, quorbel::conflictsUsage},
};

}  // namespace

int main(int argc, char** argv) {
  for (const Command& command : commands) {
    if (argc < 2 || std::strcmp(argv[1], command.name) != 0) continue;
    const QCoreApplication application(argc, argv);
    return command.run(QCoreApplication::arguments().mid(2));
  }
  // Anything else starts the tray application or hands a request to it.
  QStringList usages;
  for (const Command& command : commands) usages << QString::fromUtf8(command.usage);
  return quorbel::runApplicationCommand(argc, argv, usages);
}
