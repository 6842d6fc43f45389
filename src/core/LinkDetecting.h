#pragma once

#include <QList>
#include <QString>
#include <QUrl>

namespace quorbel {

// Finds the links of a text as the data detector recognises them, without its
// dates and addresses and without the web-link pattern pass, in text order.
// Never fails.
class LinkDetecting {
 public:
  virtual ~LinkDetecting() = default;
  virtual QList<QUrl> detectLinks(const QString& text) const = 0;
};

}  // namespace quorbel
