/*
 * Accumulates iCalendar content lines in order and joins them with CRLF. Every property passes
 * through add, which folds it; addLines appends ready-made lines without folding.
 */
#include "calendar/ICalendarWriter.h"

#include "core/TextRules.h"

#include <QDateTime>
#include <QTimeZone>

#include <cmath>

namespace quorbel {

namespace {

constexpr qsizetype foldWidth = 75;

// Backslash goes first so later escapes are not doubled, and CRLF before LF so a Windows break
// becomes one \n without a stray CR. Example: "a;b,c" becomes "a\;b\,c".
QString escaped(QString value) {
  return value.replace(QStringLiteral("\\"), QStringLiteral("\\\\"))
      .replace(QStringLiteral(";"), QStringLiteral("\\;"))
      .replace(QStringLiteral(","), QStringLiteral("\\,"))
      .replace(QStringLiteral("\r\n"), QStringLiteral("\\n"))
      .replace(QStringLiteral("\n"), QStringLiteral("\\n"));
}

// Each continuation line begins with a space, which is how a reader unfolds it.
QString folded(const QString& line) { return graphemeChunks(line, foldWidth).join(QStringLiteral("\r\n ")); }

}  // namespace

void ICalendarWriter::add(const QString& name, const QString& value) { lines_.append(folded(name + u':' + value)); }

void ICalendarWriter::addText(const QString& name, const QString& text) { add(name, escaped(text)); }

void ICalendarWriter::addUtcTime(const QString& name, Instant instant) {
  // The fraction is floored: 12.9 writes second 12, -0.5 writes -1.
  const QDateTime utc = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(std::floor(instant)), QTimeZone::utc());
  add(name, utc.toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")));
}

void ICalendarWriter::addDay(const QString& name, const DateCalendar& calendar, Instant instant) {
  const std::optional<CalendarDay> day = calendar.day(instant);
  // A day that cannot be computed still writes the property, with an empty value.
  if (!day) return add(name, QString());
  add(name, QStringLiteral("%1%2%3")
                .arg(day->year, 4, 10, QLatin1Char('0'))
                .arg(day->month, 2, 10, QLatin1Char('0'))
                .arg(day->day, 2, 10, QLatin1Char('0')));
}

void ICalendarWriter::addLines(const QString& text) {
  for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) lines_.append(line);
}

QString ICalendarWriter::text() const { return lines_.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"); }

}  // namespace quorbel
