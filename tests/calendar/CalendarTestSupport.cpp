/*
 * Helpers shared by the calendar tests. withStableStamps makes exporter output comparable by
 * replacing its generated UID and DTSTAMP lines with fixed markers. readFile reads a whole file.
 * firstEvent parses iCalendar text with libical and returns the first event's summary, start and
 * end as instants. None of them keeps state, so they can be called in any order.
 */
#include "CalendarTestSupport.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <libical/ical.h>

#include <memory>

namespace quorbel::testing {

// Each pattern includes the CRLFs around it, so it matches only a whole property line and never
// the same text inside another value.
QString withStableStamps(const QString& icsText) {
  static const QRegularExpression uid(
      QStringLiteral("\r\nUID:[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}@quorbel\\.local\r\n"));
  static const QRegularExpression stamp(QStringLiteral("\r\nDTSTAMP:\\d{8}T\\d{6}Z\r\n"));
  QString text = icsText;
  // Counting before replacing fails the test when a value is missing, duplicated or shaped
  // differently. Without it, a comparison could pass on text that was never replaced.
  EXPECT_EQ(text.count(uid), 1) << icsText.toStdString();
  EXPECT_EQ(text.count(stamp), 1) << icsText.toStdString();
  return text.replace(uid, QStringLiteral("\r\nUID:<uid>\r\n"))
      .replace(stamp, QStringLiteral("\r\nDTSTAMP:<stamp>\r\n"));
}

QByteArray readFile(const QString& path) {
  QFile file(path);
  // A missing or unreadable file yields an empty array, which callers compare like any other
  // content.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::optional<ParsedEvent> firstEvent(const QByteArray& icalendarText) {
  // The unique_ptr frees the parsed tree on every return path, including both nullopt returns.
  const std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)> calendar(
      icalparser_parse_string(icalendarText.constData()), icalcomponent_free);
  if (!calendar) return std::nullopt;
  icalcomponent* event = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
  if (!event) return std::nullopt;
  // Times with a TZID resolve through the calendar's own VTIMEZONE.
  const icaltimetype start = icalcomponent_get_dtstart(event);
  const icaltimetype end = icalcomponent_get_dtend(event);
  return ParsedEvent{QString::fromUtf8(icalcomponent_get_summary(event)),
                     static_cast<Instant>(icaltime_as_timet_with_zone(start, start.zone)),
                     static_cast<Instant>(icaltime_as_timet_with_zone(end, end.zone))};
}

}  // namespace quorbel::testing
