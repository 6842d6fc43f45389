#include "app/AddCommand.h"
#include "app/ApplicationCommand.h"
#include "app/CalendarsCommand.h"
#include "app/CommandOutput.h"
#include "app/ConflictsCommand.h"
#include "app/ExtractCommand.h"
#include "app/GraphicalSession.h"
#include "app/ReviewCommand.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>

#include <malloc.h>

#include <memory>

namespace {

struct Command {
  const quorbel::CommandSummary& summary;
  int (*run)(const QStringList& arguments);  // the arguments after the name; returns the exit status
  bool opensWindows = false;                 // runs under a QApplication
};

// Every command, in the order the help lists them.
const Command commands[] = {
    {quorbel::extractCommandSummary, quorbel::runExtractCommand},
    {quorbel::reviewCommandSummary, quorbel::runReviewCommand, true},
    {quorbel::calendarsCommandSummary, quorbel::runCalendarsCommand},
    {quorbel::addCommandSummary, quorbel::runAddCommand},
    {quorbel::conflictsCommandSummary, quorbel::runConflictsCommand},
};

}  // namespace

int main(int argc, char** argv) {
  // Buffers of a megabyte and more (a large input's bytes, text and
  // attachments) go back to the system when freed. By default the C library
  // raises this threshold to the largest buffer freed so far, and from then on
  // such buffers stay in its heaps, resident to the end of the process.
  mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
  // Fixing that threshold also fixes the trim threshold at its small default,
  // so the heaps' free tops would be given back and faulted in again on every
  // turn of a long text's analysis; the large buffers above do not need it.
  mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
  QCoreApplication::setApplicationName(QStringLiteral("quorbel"));
  QCoreApplication::setApplicationVersion(QStringLiteral(QUORBEL_VERSION));
  for (const Command& command : commands) {
    if (argc < 2 || QString::fromLocal8Bit(argv[1]) != command.summary.name) continue;
    // Without a graphical session a windowed command still answers --help and
    // --version; it says itself that it cannot open its windows.
    const std::unique_ptr<QCoreApplication> application = command.opensWindows && quorbel::hasGraphicalSession()
                                                              ? std::make_unique<QApplication>(argc, argv)
                                                              : std::make_unique<QCoreApplication>(argc, argv);
    return command.run(QCoreApplication::arguments().mid(2));
  }
  // Anything else starts the tray application or hands a request to it.
  QStringList usages;
  for (const Command& command : commands) {
    usages << (command.summary.name + u' ' + command.summary.synopsis).trimmed();
  }
  return quorbel::runApplicationCommand(argc, argv, usages);
}
