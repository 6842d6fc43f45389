/*
 * Builds the iCalendar text of one event as a vdir item. vdirEventText settles the event's zone,
 * then writes DTSTART/DTEND in one of three forms: DATE values for all-day events, UTC times for
 * UTC zones, or wall times with a TZID otherwise. Only the last form gets the zone's VTIMEZONE,
 * taken from ICU and placed before the VEVENT. A missing start falls back to now, and a missing
 * end to the start. ICalendarWriter collects the lines in the order they are added.
 */
#include "calendar/VdirEventText.h"

#include "calendar/ICSExporter.h"
#include "calendar/ICalendarWriter.h"
#include "core/DateCalendar.h"
#include "core/TimeZones.h"

#include <unicode/vtzone.h>

#include <memory>

namespace quorbel {

namespace {

// The match is exact and case-sensitive. An event in any of these zones gets UTC times and no
// VTIMEZONE.
bool isUtcZone(const QString& identifier) {
  static const QStringList names = {
      QStringLiteral("UTC"),  QStringLiteral("Etc/UTC"), QStringLiteral("GMT"),       QStringLiteral("Etc/GMT"),
      QStringLiteral("UCT"),  QStringLiteral("Etc/UCT"), QStringLiteral("Universal"), QStringLiteral("Etc/Universal"),
      QStringLiteral("Zulu"), QStringLiteral("Etc/Zulu")};
  return names.contains(identifier);
}

// The zone's rules from the event's start on, as a VTIMEZONE component.
QString vtimezone(const QString& identifier, Instant start) {
  // QString holds UTF-16, so its units go to ICU as char16_t with an explicit length.
  const icu::UnicodeString id(reinterpret_cast<const char16_t*>(identifier.constData()),
                              static_cast<int32_t>(identifier.size()));
  // ICU gives no zone for an identifier it does not know, and the function then returns an empty
  // text.
  std::unique_ptr<icu::VTimeZone> zone(icu::VTimeZone::createVTimeZoneByID(id));
  if (!zone) return QString();
  icu::UnicodeString text;
  UErrorCode status = U_ZERO_ERROR;
  // writeSimple takes milliseconds and writes the rules from that moment on. An Instant of
  // 1700000000 seconds goes in as 1700000000000.
  zone->writeSimple(start * 1000.0, text, status);
  if (U_FAILURE(status)) return QString();
  return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// A DATE-TIME as the wall time in the calendar's zone: "20260310T140000".
QString wallTime(const DateCalendar& calendar, Instant instant) {
  // Components that cannot be computed fall back to a default-constructed CalendarComponents. Each
  // field is zero-padded: 2026, 3, 10, 14, 0, 0 gives "20260310T140000".
  const CalendarComponents local = calendar.components(instant).value_or(CalendarComponents{});
  return QStringLiteral("%1%2%3T%4%5%6")
      .arg(local.year, 4, 10, QLatin1Char('0'))
      .arg(local.month, 2, 10, QLatin1Char('0'))
      .arg(local.day, 2, 10, QLatin1Char('0'))
      .arg(local.hour, 2, 10, QLatin1Char('0'))
      .arg(local.minute, 2, 10, QLatin1Char('0'))
      .arg(local.second, 2, 10, QLatin1Char('0'));
}

}  // namespace

QString vdirEventText(const StoreEvent& event, Instant now) {
  // The calendar arithmetic and any TZID name both use this one zone name, so they agree.
  const QString zoneName = knownTimeZoneOrSystem(event.timeZoneIdentifier);
  const DateCalendar calendar(zoneName);
  // With no start the event begins now; with no end it ends at its start.
  const Instant start = event.start.value_or(now);
  const Instant end = event.end.value_or(start);

  ICalendarWriter writer;
  writer.add(QStringLiteral("BEGIN"), QStringLiteral("VCALENDAR"));
  writer.add(QStringLiteral("VERSION"), QStringLiteral("2.0"));
  writer.add(QStringLiteral("PRODID"), QString::fromUtf16(quorbelProductIdentifier));
  // DATE values carry no zone, and UTC times need none, so only other zoned events get a
  // VTIMEZONE.
  const bool zoned = !event.allDay && !isUtcZone(zoneName);
  // The VTIMEZONE must come before the VEVENT that names it by TZID in the same VCALENDAR.
  if (zoned) writer.addLines(vtimezone(zoneName, start));
  writer.add(QStringLiteral("BEGIN"), QStringLiteral("VEVENT"));
  // An event without an identifier gets a fresh UID each time it is written.
  writer.addText(QStringLiteral("UID"), event.identifier.value_or(newEventUid()));
  writer.addUtcTime(QStringLiteral("DTSTAMP"), now);
  writer.addText(QStringLiteral("SUMMARY"), event.title.value_or(QString()));
  if (event.allDay) {
    const Instant firstDay = calendar.startOfDay(start).value_or(start);
    // An end on the first day or before it still covers that day.
    const Instant lastDay = calendar.startOfDay(end).value_or(end);
    // DTEND of a DATE event is exclusive, so it must fall at least a day after DTSTART. A start
    // and an end both on 10 March give an end of 11 March.
    const Instant endDay = lastDay > firstDay ? lastDay : calendar.addingDays(firstDay, 1).value_or(firstDay);
    writer.addDay(QStringLiteral("DTSTART;VALUE=DATE"), calendar, firstDay);
    writer.addDay(QStringLiteral("DTEND;VALUE=DATE"), calendar, endDay);
  } else if (!zoned) {
    writer.addUtcTime(QStringLiteral("DTSTART"), start);
    writer.addUtcTime(QStringLiteral("DTEND"), end);
  } else {
    // Wall times without a zone suffix, read through the TZID against the VTIMEZONE written above.
    writer.add(QStringLiteral("DTSTART;TZID=") + zoneName, wallTime(calendar, start));
    writer.add(QStringLiteral("DTEND;TZID=") + zoneName, wallTime(calendar, end));
  }
  if (event.location && !event.location->isEmpty()) writer.addText(QStringLiteral("LOCATION"), *event.location);
  // The link as written; a text that is no plain encoded link (a line break, say) goes in encoded.
  if (event.url) writer.add(QStringLiteral("URL"), writtenLink(event.url->url(), event.url->text).text);
  if (!event.notes.isEmpty()) writer.addText(QStringLiteral("DESCRIPTION"), event.notes);
  writer.add(QStringLiteral("END"), QStringLiteral("VEVENT"));
  writer.add(QStringLiteral("END"), QStringLiteral("VCALENDAR"));
  return writer.text();
}

}  // namespace quorbel
