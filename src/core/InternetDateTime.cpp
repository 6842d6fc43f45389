#include "core/InternetDateTime.h"

#include <QDate>
#include <QDateTime>

#include <cmath>

namespace quorbel {

namespace {

constexpr qint64 secondsPerDay = 86400;
constexpr qint64 unixEpochJulianDay = 2440588;

// Reads `count` ASCII digits at `position`, or -1.
int digitsAt(const QString& text, qsizetype position, int count) {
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
  if (position + 1 == text.size() && text[position] == u'Z') return 0;
  if (position + 6 != text.size() || !hasCharacterAt(text, position + 3, u':')) return std::nullopt;
  const QChar sign = text[position];
  const int hours = digitsAt(text, position + 1, 2);
  const int minutes = digitsAt(text, position + 4, 2);
  if ((sign != u'+' && sign != u'-') || hours < 0 || hours > 23 || minutes < 0 || minutes > 59) return std::nullopt;
  const int offset = hours * 3600 + minutes * 60;
  return sign == u'-' ? -offset : offset;
}

}  // namespace

QString formatInternetDateTime(Instant instant) {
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
  const std::optional<int> offset = zoneOffsetAt(text, position);
  if (!offset) return std::nullopt;

  const qint64 days = date.toJulianDay() - unixEpochJulianDay;
  const qint64 seconds = days * secondsPerDay + hour * 3600 + minute * 60 + second - *offset;
  return static_cast<double>(seconds) + fraction;
}

}  // namespace quorbel
