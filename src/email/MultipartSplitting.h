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
// They are handed on one by one: a part whose lines all end in CR LF as a view
// into the body, any other copied once at its size, so that at most the one
// being read is held besides the body.
void forEachMultipart(QByteArrayView body, const QString& boundary, const std::function<void(QByteArrayView)>& visit);

}  // namespace quorbel
