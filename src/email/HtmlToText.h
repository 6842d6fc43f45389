#pragma once

#include <QString>

namespace quorbel {

// Readable text of an HTML body: scripts and styles removed, line breaks where
// <br> and block ends stand, other tags as spaces, the common character
// references decoded, white space collapsed and blank lines dropped.
QString htmlToText(const QString& html);

}  // namespace quorbel
