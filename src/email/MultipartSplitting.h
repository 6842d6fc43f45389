#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace quorbel {

// The parts of a multipart body, each its lines joined with CR LF. Only a line
// that is exactly "--boundary" or "--boundary--" delimits; a part that no
// delimiter or closing line ends is dropped, and so are preamble and epilogue.
QList<QByteArray> splitMultipart(const QByteArray& body, const QString& boundary);

}  // namespace quorbel
