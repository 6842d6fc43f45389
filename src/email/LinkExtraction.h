#pragma once

#include "core/LinkDetecting.h"

#include <QList>
#include <QString>
#include <QUrl>

namespace quorbel {

// The web links of a text as the data detector finds them: "http" and "https"
// only, each absolute string once, in order of first appearance.
QList<QUrl> extractWebLinks(const QString& text, const LinkDetecting& detector);

}  // namespace quorbel
