#pragma once

#include "core/PlatformError.h"

#include <QByteArray>
#include <QString>

#include <expected>

namespace quorbel {

// Writes the bytes so that readers see the whole new file or the old state,
// never a part: through a temporary file renamed into place.
std::expected<void, PlatformError> writeFileAtomically(const QString& path, const QByteArray& contents);

}  // namespace quorbel
