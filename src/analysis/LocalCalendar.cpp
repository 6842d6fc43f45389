#include "analysis/LocalCalendar.h"

#include <unicode/gregocal.h>
#include <unicode/timezone.h>

namespace quorbel {

namespace {

constexpr double millisecondsPerSecond = 1000.0;

}  // namespace

LocalCalendar::LocalCalendar(std::unique_ptr<icu::GregorianCalendar> calendar, Instant reference)
    : calendar_(std::move(calendar)), reference_(reference) {}
LocalCalendar::LocalCalendar(LocalCalendar&&) noexcept = default;
LocalCalendar::~LocalCalendar() = default;

std::optional<LocalCalendar> LocalCalendar::create(Instant reference) {
  UErrorCode status = U_ZERO_ERROR;
  auto calendar = std::make_unique<icu::GregorianCalendar>(icu::TimeZone::createDefault(), status);
  if (U_FAILURE(status)) return std::nullopt;
  calendar->setLenient(true);
  return LocalCalendar(std::move(calendar), reference);
}

void LocalCalendar::setDay(const CalendarDay& day, const ClockTime& time) const {
  calendar_->clear();
  calendar_->set(day.year, day.month - 1, day.day, time.hour, time.minute, time.second);
}

CalendarDay LocalCalendar::currentDay() const {
  UErrorCode status = U_ZERO_ERROR;
  return {calendar_->get(UCAL_YEAR, status), calendar_->get(UCAL_MONTH, status) + 1,
          calendar_->get(UCAL_DATE, status)};
}

CalendarDay LocalCalendar::referenceDay() const {
  UErrorCode status = U_ZERO_ERROR;
  calendar_->setTime(reference_ * millisecondsPerSecond, status);
  return currentDay();
}

bool LocalCalendar::isValid(const CalendarDay& day) const {
  if (day.month < 1 || day.month > 12 || day.day < 1) return false;
  setDay({day.year, day.month, 1}, {12, 0, 0});
  UErrorCode status = U_ZERO_ERROR;
  const int32_t lastDay = calendar_->getActualMaximum(UCAL_DATE, status);
  return U_SUCCESS(status) && day.day <= lastDay;
}

int LocalCalendar::weekday(const CalendarDay& day) const {
  setDay(day, {12, 0, 0});
  UErrorCode status = U_ZERO_ERROR;
  return calendar_->get(UCAL_DAY_OF_WEEK, status);
}

CalendarDay LocalCalendar::addingDays(const CalendarDay& day, int days) const {
  setDay(day, {12, 0, 0});
  UErrorCode status = U_ZERO_ERROR;
  calendar_->add(UCAL_DATE, days, status);
  return currentDay();
}

std::optional<Instant> LocalCalendar::instant(const CalendarDay& day, const ClockTime& time) const {
  if (!isValid(day)) return std::nullopt;
  setDay(day, time);
  UErrorCode status = U_ZERO_ERROR;
  const UDate milliseconds = calendar_->getTime(status);
  if (U_FAILURE(status)) return std::nullopt;
  return milliseconds / millisecondsPerSecond;
}

}  // namespace quorbel
