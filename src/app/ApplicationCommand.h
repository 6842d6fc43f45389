#pragma once

#include <QStringList>

namespace quorbel {

// Starts the tray application, or hands the request to the instance that
// runs in this session: `quorbel [FILE...]`, `--send-text` (standard input),
// `--send-selection`, `--process-clipboard`, `--open-image`. The help names
// the program's other commands by their usage lines. Returns the exit status.
int runApplicationCommand(int argc, char** argv, const QStringList& commandUsages);

}  // namespace quorbel
