#pragma once

#include <QList>
#include <QString>
#include <QUrl>

namespace quorbel {

// The links followed by the "http" and "https" links written in the text that
// they do not already hold (compared by absolute string), in text order.
QList<QUrl> appendPatternLinks(const QString& text, const QList<QUrl>& links);

}  // namespace quorbel
