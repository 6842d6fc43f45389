#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

class QClipboard;

namespace quorbel {

// What the clipboard holds, in every format it offers, so that it can be put
// back after a copy made on the user's behalf.
struct ClipboardSnapshot {
  QList<std::pair<QString, QByteArray>> formats;

  static ClipboardSnapshot take(const QClipboard& clipboard);
  // Puts the formats back; an empty snapshot leaves the clipboard empty.
  void restore(QClipboard& clipboard) const;

  bool operator==(const ClipboardSnapshot&) const = default;
};

}  // namespace quorbel
