#include "email/MultipartSplitting.h"

namespace quorbel {

namespace {

// The lines with each line end (CR LF, a lone CR or a lone LF) made CR LF.
QByteArray withCrLfLineEnds(QByteArrayView lines) {
  QByteArray joined;
  joined.reserve(lines.size() + lines.count('\n') + lines.count('\r'));
  for (qsizetype at = 0; at < lines.size(); ++at) {
    const char c = lines[at];
    if (c != '\r' && c != '\n') {
      joined.append(c);
      continue;
    }
    joined.append("\r\n");
    if (c == '\r' && at + 1 < lines.size() && lines[at + 1] == '\n') ++at;
  }
  return joined;
}

bool hasOnlyCrLfLineEnds(QByteArrayView lines) {
  for (qsizetype at = lines.indexOf('\r'); at >= 0; at = lines.indexOf('\r', at + 1)) {
    if (at + 1 == lines.size() || lines[at + 1] != '\n') return false;
  }
  return lines.count('\n') == lines.count('\r');
}

void visitWithCrLfLineEnds(QByteArrayView part, const std::function<void(QByteArrayView)>& visit) {
  if (hasOnlyCrLfLineEnds(part)) {
    visit(part);
  } else {
    visit(withCrLfLineEnds(part));
  }
}

}  // namespace

// Lines are found in the bytes (CR LF, a lone CR and a lone LF each end one),
// which matches reading them as UTF-8 or ISO Latin-1, and the parts keep their
// bytes so their own charsets decide.
void forEachMultipart(QByteArrayView body, const QString& boundary, const std::function<void(QByteArrayView)>& visit) {
  const QByteArray delimiter = "--" + boundary.toUtf8();
  const QByteArray closing = delimiter + "--";
  // The current part runs from the start of its first line to the end of its last.
  qsizetype partStart = 0;
  qsizetype partEnd = -1;  // no line yet
  bool insidePart = false;
  const qsizetype size = body.size();
  qsizetype lineStart = 0;
  while (lineStart <= size) {
    qsizetype lineEnd = lineStart;
    while (lineEnd < size && body[lineEnd] != '\n' && body[lineEnd] != '\r') ++lineEnd;
    const QByteArrayView line = body.sliced(lineStart, lineEnd - lineStart);
    if (line == delimiter || line == closing) {
      if (insidePart && partEnd >= 0) visitWithCrLfLineEnds(body.sliced(partStart, partEnd - partStart), visit);
      partEnd = -1;
      insidePart = line == delimiter;
    } else if (insidePart) {
      if (partEnd < 0) partStart = lineStart;
      partEnd = lineEnd;
    }
    if (lineEnd == size) break;
    lineStart = lineEnd + (body[lineEnd] == '\r' && lineEnd + 1 < size && body[lineEnd + 1] == '\n' ? 2 : 1);
  }
}

}  // namespace quorbel
