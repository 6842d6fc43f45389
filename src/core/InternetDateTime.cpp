/*
 * Converts between Instant and ISO 8601 text. UTC output goes through QDateTime, and local output
 * goes through DateCalendar, which supplies the wall-clock fields and offset for a zone. Parsing
 * is a strict hand-written reader of one fixed layout, yyyy-MM-ddTHH:mm:ss plus an optional
 * fraction and a zone, with no locale involved.
 */
#include "core/InternetDateTime.h"

#include "core/DateCalendar.h"

#include <QDate>
#include <QDateTime>

#include <cmath>
#include <cstdlib>

namespace quorbel {

namespace {

// The Julian day of 1970-01-01, so a date's Julian day minus it counts days since the epoch.
constexpr qint64 unixEpochJulianDay = 2440588;

// Reads `count` ASCII digits at `position`, or -1.
int digitsAt(const QString& text, qsizetype position, int count) {
  // Any non-digit, or too few characters left, gives -1, which callers' range checks then reject.
  if (position + count > text.size()) return -1;
  int value = 0;
  for (int i = 0; i < count; ++i) {
    const QChar character = text[position + i];
    if (character < u'0' || character > u'9') return -1;
    value = value * 10 + (character.unicode() - u'0');
  }
  return value;
}

bool hasCharacterAt(const QString& text, qsizetype position, char16_t expected) {
  return position < text.size() && text[position] == expected;
}

// The zone designator from `position` to the end: Z or ±hh:mm, in seconds east.
std::optional<int> zoneOffsetAt(const QString& text, qsizetype position) {
  // The designator must end the text: exactly "Z", or exactly six characters "+hh:mm" or "-hh:mm".
  // For "-08:00" the result is -28800; a lower-case "z" is rejected.
  if (position + 1 == text.size() && text[position] == u'Z') return 0;
  if (position + 6 != text.size() || !hasCharacterAt(text, position + 3, u':')) return std::nullopt;
  const QChar sign = text[position];
  const int hours = digitsAt(text, position + 1, 2);
  const int minutes = digitsAt(text, position + 4, 2);
  if ((sign != u'+' && sign != u'-') || hours < 0 || hours > 23 || minutes < 0 || minutes > 59) return std::nullopt;
  const int offset = hours * 3600 + minutes * 60;
  return sign == u'-' ? -offset : offset;
}

QString padded(qint64 value, int width) { return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0')); }

// Leftover seconds are dropped, and zero prints "+00:00", not "Z". -28800 gives 480 minutes and
// "-08:00"; 19800 gives 330 minutes and "+05:30".
QString offsetText(int secondsEast) {
  const int minutes = std::abs(secondsEast) / 60;
  return QChar(secondsEast < 0 ? u'-' : u'+') + padded(minutes / 60, 2) + u':' + padded(minutes % 60, 2);
}

}  // namespace

QString formatLocalDateTime(Instant instant, const QString& timeZoneIdentifier) {
  // Rounding to milliseconds first lets the calendar fields and the fraction test agree. 1.9996
  // becomes 2000 ms and an exact 2.0, so no ".1000" can appear.
  const qint64 milliseconds = std::llround(instant * 1000);
  const Instant exact = static_cast<Instant>(milliseconds) / 1000;
  const DateCalendar calendar(timeZoneIdentifier);
  const std::optional<CalendarComponents> local = calendar.components(exact);
  if (!local) return QString();
  QString text = padded(local->year, 4) + u'-' + padded(local->month, 2) + u'-' + padded(local->day, 2) + u'T' +
                 padded(local->hour, 2) + u':' + padded(local->minute, 2) + u':' + padded(local->second, 2);
  if (milliseconds % 1000 != 0) text += u'.' + padded(local->millisecond, 3);
  // The offset is taken at the same instant, so a clock change that day yields the offset in force
  // at that moment.
  return text + offsetText(calendar.secondsFromUtc(exact));
}

QString formatInternetDateTime(Instant instant) {
  // floor drops the fraction toward the past, so -0.5 gives 1969-12-31T23:59:59Z rather than the
  // epoch itself.
  const auto seconds = static_cast<qint64>(std::floor(instant));
  return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(Qt::ISODate);
}

std::optional<Instant> parseInternetDateTime(const QString& text) {
  // yyyy-MM-ddTHH:mm:ss, then an optional fraction, then the zone.
  const int year = digitsAt(text, 0, 4);
  const int month = digitsAt(text, 5, 2);
  const int day = digitsAt(text, 8, 2);
  const int hour = digitsAt(text, 11, 2);
  const int minute = digitsAt(text, 14, 2);
  const int second = digitsAt(text, 17, 2);
  if (!hasCharacterAt(text, 4, u'-') || !hasCharacterAt(text, 7, u'-') || !hasCharacterAt(text, 10, u'T') ||
      !hasCharacterAt(text, 13, u':') || !hasCharacterAt(text, 16, u':')) {
    return std::nullopt;
  }
  const QDate date(year, month, day);
  // QDate accepts negative years, so a -1 year needs its own test. A second of 60 is rejected.
  if (year < 0 || !date.isValid() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
    return std::nullopt;
  }

  qsizetype position = 19;
  double fraction = 0;
  if (hasCharacterAt(text, position, u'.')) {
    const qsizetype point = position++;
    while (digitsAt(text, position, 1) >= 0) ++position;
    if (position == point + 1) return std::nullopt;
    fraction = QStringView(text).sliced(point, position - point).toDouble();
  }
  // The zone must follow directly and end the text; any trailing character fails.
  const std::optional<int> offset = zoneOffsetAt(text, position);
  if (!offset) return std::nullopt;

  const qint64 days = date.toJulianDay() - unixEpochJulianDay;
  // The local seconds minus the offset give UTC. For 2025-03-03T16:30:05+02:00, 7200 is taken off,
  // giving the instant of 14:30:05Z.
  const qint64 seconds = days * secondsPerDay + hour * secondsPerHour + minute * 60 + second - *offset;
  return static_cast<double>(seconds) + fraction;
}

}  // namespace quorbel
