#pragma once

#include "input/DropInputLoader.h"

#include <QMimeData>
#include <QString>

#include <expected>
#include <optional>

namespace quorbel {

// Receives the file that an X11 drag source only promises (the X Direct Save
// protocol): the source suggests a name, we answer with a path in the e-mail
// drop folder, and the source writes the file there. Only during the drop, on
// the GUI thread. Nothing when the drop carries no promise or the session is
// not X11.
std::optional<std::expected<QString, DropLoadError>> receivePromisedEmail(const QMimeData& data);

}  // namespace quorbel
