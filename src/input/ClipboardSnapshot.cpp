#include "input/ClipboardSnapshot.h"

#include <QClipboard>
#include <QMimeData>

namespace quorbel {

ClipboardSnapshot ClipboardSnapshot::take(const QClipboard& clipboard) {
  ClipboardSnapshot snapshot;
  const QMimeData* data = clipboard.mimeData(QClipboard::Clipboard);
  if (!data) return snapshot;
  for (const QString& format : data->formats()) {
    // MIME types only: the X selection's own target names (TARGETS,
    // UTF8_STRING, ...) are offered again from them.
    if (!format.contains(QLatin1Char('/'))) continue;
    snapshot.formats.append({format, data->data(format)});
  }
  return snapshot;
}

void ClipboardSnapshot::restore(QClipboard& clipboard) const {
  if (formats.isEmpty()) return clipboard.clear(QClipboard::Clipboard);
  auto* data = new QMimeData;
  for (const auto& [format, bytes] : formats) data->setData(format, bytes);
  clipboard.setMimeData(data, QClipboard::Clipboard);
}

}  // namespace quorbel
