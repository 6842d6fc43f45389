#pragma once

#include <QHash>
#include <QString>

namespace quorbel {

// A Content-Type or Content-Disposition value: the lower-cased main value and
// its parameters by lower-cased name.
struct HeaderParameters {
  QString value;
  QHash<QString, QString> parameters;

  bool operator==(const HeaderParameters&) const = default;
};

// Splits at semicolons outside double quotes; a parameter value wrapped in
// double quotes loses them. A parameter given twice keeps its last value.
HeaderParameters parseHeaderParameters(const QString& headerValue);

}  // namespace quorbel
