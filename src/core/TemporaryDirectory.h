#pragma once

#include "core/PlatformError.h"

#include <QByteArray>
#include <QString>

#include <expected>

namespace quorbel {

// The user's private temporary folder: $XDG_RUNTIME_DIR when the session has
// one that is the user's own and closed to others' writing, otherwise a
// folder of the user's own, mode 0700, in the system's temporary folder. A
// folder there that is a symbolic link or belongs to someone else is refused,
// since another user could read or redirect files written into it.
std::expected<QString, PlatformError> userTemporaryDirectory();

// The folder `name` in `parent`, made mode 0700 when missing; refused, as
// above, when it is a symbolic link, not a folder or someone else's.
std::expected<QString, PlatformError> privateFolder(const QString& parent, const QString& name);

// Writes a new file, mode 0600, into the subfolder `folderName` (made mode
// 0700) of the user's private temporary folder, and gives its path. Neither
// the subfolder nor the file is reached through a symbolic link: one planted
// while the folder was open to others is refused, never followed.
std::expected<QString, PlatformError> writePrivateTemporaryFile(const QString& folderName, const QString& fileName,
                                                                const QByteArray& contents);

}  // namespace quorbel
