#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <functional>

namespace quorbel {

// The parts of a multipart body, each its lines joined with CR LF. Only a line
// that is exactly "--boundary" or "--boundary--" delimits; a part that no
// delimiter or closing line ends is dropped, and so are preamble and epilogue.
// They are handed on one by one as each is cut out, allocated once at its
// size, so that only the one being read is held besides the body.
void forEachMultipart(QByteArrayView body, const QString& boundary, const std::function<void(QByteArray)>& visit);

}  // namespace quorbel
