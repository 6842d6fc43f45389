#pragma once

#include <QHash>
#include <QString>

namespace quorbel {

// The words of each web link of HTML, by the link's absolute string: the text
// of its <a> element, or the alt text of a picture inside it when there is no
// text. A link given several times keeps its first words.
QHash<QString, QString> anchorTexts(const QString& html);

}  // namespace quorbel
