/*
 * Reads a calendar source's colour text. Hex forms go to swatchFromHex, and rgb()/rgba() forms are
 * matched by one regular expression whose fourth group is the alpha.
 */
#include "calendar/eds/EdsColor.h"

#include "calendar/VdirLayout.h"

#include <QRegularExpression>

namespace quorbel {

std::optional<CalendarSwatch> swatchFromSourceColor(const QString& text) {
  const QString color = text.trimmed();
  if (color.startsWith(QLatin1Char('#'))) return swatchFromHex(color);
  static const QRegularExpression functional(
      QStringLiteral(R"(^rgba?\(\s*(\d{1,3})\s*,\s*(\d{1,3})\s*,\s*(\d{1,3})\s*(?:,\s*([01]|0?\.\d+|1\.0*)\s*)?\)$)"));
  const QRegularExpressionMatch match = functional.match(color);
  const bool withAlpha = color.startsWith(QLatin1String("rgba"));
  // rgb must come without an alpha and rgba with one, so "rgb(1,2,3,0.5)" and "rgba(1,2,3)" give
  // nothing.
  if (!match.hasMatch() || withAlpha != match.hasCaptured(4)) return std::nullopt;
  CalendarSwatch swatch;
  double* components[] = {&swatch.red, &swatch.green, &swatch.blue};
  for (int index = 0; index < 3; ++index) {
    const int value = match.captured(index + 1).toInt();
    // The pattern lets up to three digits through, so 256 to 999 are refused here.
    if (value > 255) return std::nullopt;
    *components[index] = value / 255.0;
  }
  if (withAlpha) swatch.alpha = match.captured(4).toDouble();
  return swatch;
}

}  // namespace quorbel
