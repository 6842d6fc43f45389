/*
 * Joins texts after trimming each one, skipping those left empty, so that no separator is doubled
 * or left at an end.
 */
#include "email/TextSections.h"

#include "core/TextRules.h"

namespace quorbel {

QString joinTrimmedNonEmpty(const QStringList& texts, QStringView separator) {
  QStringList kept;
  for (const QString& text : texts) {
    QString piece = trimmed(text);
    if (!piece.isEmpty()) kept.append(std::move(piece));
  }
  return kept.join(separator);
}

}  // namespace quorbel
