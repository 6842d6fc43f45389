#pragma once

#include "core/TextRules.h"

#include <QString>

namespace quorbel {

// A location value of one character says nothing, one past 120 is a paragraph.
inline bool hasLocationValueLength(const QString& value) {
  const qsizetype length = graphemeLength(value);
  return length >= 2 && length <= 120;
}

}  // namespace quorbel
