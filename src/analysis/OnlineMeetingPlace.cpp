#include "analysis/OnlineMeetingPlace.h"

#include "core/TextRules.h"
#include "core/WordTables.h"

namespace quorbel {

bool namesOnlyAnOnlineMeeting(const QString& value) {
  // The service name leads; what follows a separator only says how to join.
  QString lower = lowercased(value);
  for (const QChar separator : QStringView(u"(-,/;:|\u2013")) {
    const qsizetype at = lower.indexOf(separator);
    if (at >= 0) lower.truncate(at);
  }
  return onlineMeetingNames().contains(trimmedOf(trimmed(lower), u" .!"));
}

}  // namespace quorbel
