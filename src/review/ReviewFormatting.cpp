#include "review/ReviewFormatting.h"

#include "core/TimeZones.h"

#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <functional>
#include <map>
#include <memory>

namespace quorbel {

namespace {

icu::UnicodeString toIcu(const QString& text) {
  return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.constData()), static_cast<int32_t>(text.size()));
}

QString fromIcu(const icu::UnicodeString& text) {
  return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

constexpr double millisecondsPerSecond = 1000.0;

// A Gregorian calendar in the zone, attached to the format so that the format
// reads and writes wall-clock time there.
void useGregorianIn(icu::DateFormat& format, const QString& zone) {
  std::unique_ptr<icu::TimeZone> timeZone(icu::TimeZone::createTimeZone(toIcu(knownTimeZoneOrSystem(zone))));
  UErrorCode status = U_ZERO_ERROR;
  auto calendar = std::make_unique<icu::GregorianCalendar>(*timeZone, icu::Locale::getDefault(), status);
  if (U_SUCCESS(status)) format.adoptCalendar(calendar.release());
  format.setTimeZone(*timeZone);
}

// A formatter in the zone and the current default locale. Making one costs
// far more than using it, and the window asks for the same few again and
// again (each conflict row, each keystroke in a date field), so each thread
// keeps those it made.
const icu::DateFormat* cachedFormat(const QString& kind, const QString& zone,
                                    const std::function<std::unique_ptr<icu::DateFormat>()>& make) {
  constexpr std::size_t largestCache = 64;
  thread_local std::map<QString, std::unique_ptr<icu::DateFormat>> formats;
  // The zone as resolved now: a name the system does not know stands for the
  // system zone of the moment.
  const QString resolvedZone = knownTimeZoneOrSystem(zone);
  const QString key = kind + QLatin1Char('\n') + resolvedZone + QLatin1Char('\n') +
                      QString::fromLatin1(icu::Locale::getDefault().getName());
  if (const auto found = formats.find(key); found != formats.end()) return found->second.get();
  std::unique_ptr<icu::DateFormat> format = make();
  if (!format) return nullptr;
  useGregorianIn(*format, resolvedZone);
  if (formats.size() >= largestCache) formats.clear();
  return formats.emplace(key, std::move(format)).first->second.get();
}

const icu::DateFormat* patternFormat(const QString& pattern, const QString& zone, bool lenient) {
  return cachedFormat(
      QStringLiteral("%1 %2").arg(lenient ? QStringLiteral("parse") : QStringLiteral("format"), pattern), zone,
      [&]() -> std::unique_ptr<icu::DateFormat> {
        UErrorCode status = U_ZERO_ERROR;
        auto format = std::make_unique<icu::SimpleDateFormat>(toIcu(pattern), icu::Locale::getDefault(), status);
        if (U_FAILURE(status)) return nullptr;
        format->setLenient(lenient);
        return format;
      });
}

}  // namespace

QString formatWithPattern(Instant instant, const QString& pattern, const QString& zone) {
  const icu::DateFormat* format = patternFormat(pattern, zone, false);
  if (!format) return {};
  icu::UnicodeString text;
  format->format(instant * millisecondsPerSecond, text);
  return fromIcu(text);
}

QString formatWithStyle(Instant instant, DateStyle date, TimeStyle time, const QString& zone) {
  const auto dateStyle = date == DateStyle::medium ? icu::DateFormat::kMedium : icu::DateFormat::kNone;
  const auto timeStyle = time == TimeStyle::shortTime ? icu::DateFormat::kShort : icu::DateFormat::kNone;
  const icu::DateFormat* format = cachedFormat(QStringLiteral("style %1 %2").arg(dateStyle).arg(timeStyle), zone, [&] {
    return std::unique_ptr<icu::DateFormat>(
        icu::DateFormat::createDateTimeInstance(dateStyle, timeStyle, icu::Locale::getDefault()));
  });
  if (!format) return {};
  icu::UnicodeString text;
  format->format(instant * millisecondsPerSecond, text);
  return fromIcu(text);
}

std::optional<Instant> parseWithPattern(const QString& text, const QString& pattern, const QString& zone) {
  const icu::DateFormat* format = patternFormat(pattern, zone, true);
  if (!format) return std::nullopt;
  const icu::UnicodeString source = toIcu(text);
  icu::ParsePosition position(0);
  // Parsing works on a copy of the format's calendar, so the kept format stays as it was.
  const UDate parsed = format->parse(source, position);
  // Only a reading of the whole text counts, as a formatter's own parse demands.
  if (position.getErrorIndex() >= 0 || position.getIndex() != source.length()) return std::nullopt;
  return parsed / millisecondsPerSecond;
}

std::optional<WallClock> wallClock(Instant instant, const QString& zone) {
  std::unique_ptr<icu::TimeZone> timeZone(icu::TimeZone::createTimeZone(toIcu(knownTimeZoneOrSystem(zone))));
  UErrorCode status = U_ZERO_ERROR;
  icu::GregorianCalendar calendar(*timeZone, icu::Locale::getDefault(), status);
  calendar.setTime(instant * millisecondsPerSecond, status);
  const WallClock clock{calendar.get(UCAL_EXTENDED_YEAR, status), calendar.get(UCAL_MONTH, status) + 1,
                        calendar.get(UCAL_DATE, status), calendar.get(UCAL_HOUR_OF_DAY, status),
                        calendar.get(UCAL_MINUTE, status)};
  if (U_FAILURE(status)) return std::nullopt;
  return clock;
}

int zoneOffsetSeconds(const QString& zone, Instant at) {
  std::unique_ptr<icu::TimeZone> timeZone(icu::TimeZone::createTimeZone(toIcu(knownTimeZoneOrSystem(zone))));
  int32_t raw = 0;
  int32_t daylight = 0;
  UErrorCode status = U_ZERO_ERROR;
  timeZone->getOffset(at * millisecondsPerSecond, false, raw, daylight, status);
  return U_SUCCESS(status) ? (raw + daylight) / 1000 : 0;
}

std::optional<QString> localizedZoneName(const QString& zone, Instant at) {
  std::unique_ptr<icu::TimeZone> timeZone(icu::TimeZone::createTimeZone(toIcu(zone)));
  UErrorCode status = U_ZERO_ERROR;
  const bool daylight = timeZone->inDaylightTime(at * millisecondsPerSecond, status) && U_SUCCESS(status);
  icu::UnicodeString name;
  timeZone->getDisplayName(daylight, icu::TimeZone::LONG, icu::Locale::getDefault(), name);
  if (name.isEmpty()) return std::nullopt;
  return fromIcu(name);
}

}  // namespace quorbel
