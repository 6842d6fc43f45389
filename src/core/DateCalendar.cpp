/*
 * Wraps one ICU Gregorian calendar set to a time zone; Instant values are seconds, converted to
 * and from ICU's milliseconds. Each query first sets the calendar's time or fields and then reads
 * it, so even const methods change calendar_, and copies clone it rather than share it. A failed
 * ICU call gives nothing, or an offset of 0.
 */
#include "core/DateCalendar.h"

#include <unicode/gregocal.h>
#include <unicode/timezone.h>

#include <limits>

namespace quorbel {

namespace {

constexpr double millisecondsPerSecond = 1000.0;

// ICU calendar fields are 32-bit, so each 64-bit component is checked before the cast.
bool fitsField(qint64 value) {
  return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
}

}  // namespace

DateCalendar::DateCalendar(const QString& timeZoneIdentifier) {
  const icu::UnicodeString id(reinterpret_cast<const char16_t*>(timeZoneIdentifier.constData()),
                              static_cast<int32_t>(timeZoneIdentifier.size()));
  UErrorCode status = U_ZERO_ERROR;
  // The calendar adopts the zone object that createTimeZone returns.
  calendar_ = std::make_unique<icu::GregorianCalendar>(icu::TimeZone::createTimeZone(id), status);
}

// Each copy owns a clone, so queries on one never disturb the other.
DateCalendar::DateCalendar(const DateCalendar& other) : calendar_(other.calendar_->clone()) {}

DateCalendar& DateCalendar::operator=(const DateCalendar& other) {
  if (this != &other) calendar_.reset(other.calendar_->clone());
  return *this;
}

DateCalendar::DateCalendar(DateCalendar&&) noexcept = default;
DateCalendar& DateCalendar::operator=(DateCalendar&&) noexcept = default;
DateCalendar::~DateCalendar() = default;

int DateCalendar::secondsFromUtc(Instant at) const {
  int32_t rawOffset = 0;
  int32_t daylightOffset = 0;
  UErrorCode status = U_ZERO_ERROR;
  // With local false, the instant is read as UTC. The raw and daylight parts are added, so New
  // York in July gives -18000000 + 3600000 ms, which is -14400 seconds.
  calendar_->getTimeZone().getOffset(at * millisecondsPerSecond, false, rawOffset, daylightOffset, status);
  if (U_FAILURE(status)) return 0;
  return (rawOffset + daylightOffset) / 1000;
}

std::optional<CalendarDay> DateCalendar::day(Instant at) const {
  UErrorCode status = U_ZERO_ERROR;
  calendar_->setTime(at * millisecondsPerSecond, status);
  // The extended year counts through 0 and below instead of by era, and 1 is added to ICU's
  // zero-based month.
  const CalendarDay result{calendar_->get(UCAL_EXTENDED_YEAR, status), calendar_->get(UCAL_MONTH, status) + 1,
                           calendar_->get(UCAL_DATE, status)};
  if (U_FAILURE(status)) return std::nullopt;
  return result;
}

std::optional<CalendarComponents> DateCalendar::components(Instant at) const {
  UErrorCode status = U_ZERO_ERROR;
  calendar_->setTime(at * millisecondsPerSecond, status);
  const CalendarComponents result{calendar_->get(UCAL_EXTENDED_YEAR, status), calendar_->get(UCAL_MONTH, status) + 1,
                                  calendar_->get(UCAL_DATE, status),          calendar_->get(UCAL_HOUR_OF_DAY, status),
                                  calendar_->get(UCAL_MINUTE, status),        calendar_->get(UCAL_SECOND, status),
                                  calendar_->get(UCAL_MILLISECOND, status)};
  if (U_FAILURE(status)) return std::nullopt;
  return result;
}

std::optional<Instant> DateCalendar::instant(const CalendarComponents& components) const {
  for (const qint64 value : {components.year, components.month, components.day, components.hour, components.minute,
                             components.second, components.millisecond}) {
    if (!fitsField(value)) return std::nullopt;
  }
  // month - 1 is what ICU receives, so it must fit too.
  if (!fitsField(components.month - 1)) return std::nullopt;
  // Clears fields left by earlier queries, so only these components decide the instant.
  calendar_->clear();
  calendar_->set(UCAL_EXTENDED_YEAR, static_cast<int32_t>(components.year));
  calendar_->set(UCAL_MONTH, static_cast<int32_t>(components.month - 1));
  calendar_->set(UCAL_DATE, static_cast<int32_t>(components.day));
  calendar_->set(UCAL_HOUR_OF_DAY, static_cast<int32_t>(components.hour));
  calendar_->set(UCAL_MINUTE, static_cast<int32_t>(components.minute));
  calendar_->set(UCAL_SECOND, static_cast<int32_t>(components.second));
  calendar_->set(UCAL_MILLISECOND, static_cast<int32_t>(components.millisecond));
  UErrorCode status = U_ZERO_ERROR;
  const UDate milliseconds = calendar_->getTime(status);
  if (U_FAILURE(status)) return std::nullopt;
  return milliseconds / millisecondsPerSecond;
}

std::optional<Instant> DateCalendar::startOfDay(Instant at) const {
  const std::optional<CalendarDay> date = day(at);
  if (!date) return std::nullopt;
  return instant({.year = date->year, .month = date->month, .day = date->day});
}

std::optional<Instant> DateCalendar::addingDays(Instant at, int days) const {
  UErrorCode status = U_ZERO_ERROR;
  calendar_->setTime(at * millisecondsPerSecond, status);
  // Adding to the date field keeps the wall-clock time, so across a daylight-saving change one day
  // can be 23 or 25 hours.
  calendar_->add(UCAL_DATE, days, status);
  const UDate milliseconds = calendar_->getTime(status);
  if (U_FAILURE(status)) return std::nullopt;
  return milliseconds / millisecondsPerSecond;
}

}  // namespace quorbel
