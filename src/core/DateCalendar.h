#pragma once

#include "core/CalendarDay.h"
#include "core/Instant.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class Calendar;
U_NAMESPACE_END

namespace quorbel {

// Wall-clock components of one instant. Out-of-range values roll over into the
// next larger component, as a lenient calendar does (day 32 of January is
// 1 February).
struct CalendarComponents {
  qint64 year = 0;
  qint64 month = 1;  // 1 to 12
  qint64 day = 1;
  qint64 hour = 0;
  qint64 minute = 0;
  qint64 second = 0;
  qint64 millisecond = 0;

  bool operator==(const CalendarComponents&) const = default;
};

// A Gregorian calendar in one time zone: where days begin, adding days, and
// taking instants apart into components and back. An unknown zone identifier
// gives UTC.
class DateCalendar {
 public:
  explicit DateCalendar(const QString& timeZoneIdentifier);
  DateCalendar(const DateCalendar& other);
  DateCalendar& operator=(const DateCalendar& other);
  DateCalendar(DateCalendar&&) noexcept;
  DateCalendar& operator=(DateCalendar&&) noexcept;
  ~DateCalendar();

  // The zone's offset from UTC at the instant, in seconds east, daylight-saving
  // time included.
  int secondsFromUtc(Instant at) const;

  std::optional<CalendarDay> day(Instant at) const;

  // The wall-clock time of the instant in the zone.
  std::optional<CalendarComponents> components(Instant at) const;

  // Nothing when the components name no instant the calendar can hold (values
  // beyond 32 bits, years far out of range).
  std::optional<Instant> instant(const CalendarComponents& components) const;

  // The first instant of the day of `at`.
  std::optional<Instant> startOfDay(Instant at) const;

  // The same wall-clock time `days` days later.
  std::optional<Instant> addingDays(Instant at, int days) const;

 private:
  // ICU calendars change state on every query.
  std::unique_ptr<icu::Calendar> calendar_;
};

}  // namespace quorbel
