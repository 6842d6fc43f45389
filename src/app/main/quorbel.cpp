#include "app/AddCommand.h"
#include "app/ApplicationCommand.h"
#include "app/CalendarsCommand.h"
#include "app/ConflictsCommand.h"
#include "app/ExtractCommand.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

struct Command {
  const quorbel::CommandSummary& summary;
  int (*run)(const QStringList& arguments);  // the arguments after the name; returns the exit status
};

// Every command, in the order the help lists them.
const Command commands[] = {
    {quorbel::extractCommandSummary, quorbel::runExtractCommand},
    {quorbel::calendarsCommandSummary, quorbel::runCalendarsCommand},
    {quorbel::addCommandSummary, quorbel::runAddCommand},
    {quorbel::conflictsCommandSummary, quorbel::runConflictsCommand},
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication::setApplicationName(QStringLiteral("quorbel"));
  QCoreApplication::setApplicationVersion(QStringLiteral(QUORBEL_VERSION));
  for (const Command& command : commands) {
    if (argc < 2 || QString::fromLocal8Bit(argv[1]) != command.summary.name) continue;
    const QCoreApplication application(argc, argv);
    return command.run(QCoreApplication::arguments().mid(2));
  }
  // Anything else starts the tray application or hands a request to it.
  QStringList usages;
  for (const Command& command : commands) {
    usages << (command.summary.name + u' ' + command.summary.synopsis).trimmed();
  }
  return quorbel::runApplicationCommand(argc, argv, usages);
}
