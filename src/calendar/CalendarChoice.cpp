/*
 * Composes the label a calendar shows in review from its title, account and default mark.
 */
#include "calendar/CalendarChoice.h"

#include "core/TextRules.h"

namespace quorbel {

QString CalendarChoice::displayName() const {
  QString name = trimmed(title);
  // An account equal to the title, ignoring case, is left out.
  if (sourceTitle && !sourceTitle->isEmpty() && localizedCaseInsensitiveCompare(*sourceTitle, name) != 0) {
    name += QStringLiteral(" (") + *sourceTitle + QLatin1Char(')');
  }
  if (isDefault) name += QStringLiteral(" - default");
  return name;
}

}  // namespace quorbel
