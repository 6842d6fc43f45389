#include "email/MultipartSplitting.h"

namespace quorbel {

// Lines are found in the bytes (CR LF, a lone CR and a lone LF each end one),
// which matches reading them as UTF-8 or ISO Latin-1, and the parts keep their
// bytes so their own charsets decide.
QList<QByteArray> splitMultipart(const QByteArray& body, const QString& boundary) {
  const QByteArray delimiter = "--" + boundary.toUtf8();
  const QByteArray closing = delimiter + "--";
  QList<QByteArray> parts;
  QByteArray collected;
  bool collecting = false;
  bool insidePart = false;
  const qsizetype size = body.size();
  qsizetype lineStart = 0;
  while (lineStart <= size) {
    qsizetype lineEnd = lineStart;
    while (lineEnd < size && body[lineEnd] != '\n' && body[lineEnd] != '\r') ++lineEnd;
    const QByteArrayView line = QByteArrayView(body).sliced(lineStart, lineEnd - lineStart);
    if (line == delimiter || line == closing) {
      if (insidePart && collecting) parts.append(collected);
      collected.clear();
      collecting = false;
      insidePart = line == delimiter;
    } else if (insidePart) {
      if (collecting) collected.append("\r\n");
      collected.append(line);
      collecting = true;
    }
    if (lineEnd == size) break;
    lineStart = lineEnd + (body[lineEnd] == '\r' && lineEnd + 1 < size && body[lineEnd + 1] == '\n' ? 2 : 1);
  }
  return parts;
}

}  // namespace quorbel
