#pragma once

#include "core/PlatformError.h"

#include <QByteArray>
#include <QString>

#include <expected>

namespace quorbel {

// The folder that messages handed over by a drop are written into:
// "QuorbelEmailDrops" in the user's private temporary folder, mode 0700.
std::expected<QString, PlatformError> emailDropFolder();

// A name that is safe to create in a folder of ours, made from a name that
// came from outside: its last path component without control characters or
// leading dots, at most 120 characters; `fallback` when nothing is left.
QString safeFileName(const QString& suggested, const QString& fallback);

// Creates a new file, mode 0600, holding the contents in the folder. When the
// name is taken, "name-2.ext", "name-3.ext"... are tried: an existing file or
// link is never opened or replaced. Answers the new file's path.
std::expected<QString, PlatformError> createPrivateFile(const QString& folder, const QString& name,
                                                        const QByteArray& contents);

}  // namespace quorbel
