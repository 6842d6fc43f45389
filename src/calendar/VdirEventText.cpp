#include "calendar/VdirEventText.h"

#include "calendar/ICSExporter.h"
#include "core/TimeZones.h"

#include <QDateTime>
#include <QTimeZone>

#include <libical/ical.h>
#include <unicode/vtzone.h>

#include <cstdlib>
#include <memory>

namespace quorbel {

namespace {

struct ComponentDeleter {
  void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

bool isUtcZone(const QString& identifier) {
  static const QStringList names = {
      QStringLiteral("UTC"),  QStringLiteral("Etc/UTC"), QStringLiteral("GMT"),       QStringLiteral("Etc/GMT"),
      QStringLiteral("UCT"),  QStringLiteral("Etc/UCT"), QStringLiteral("Universal"), QStringLiteral("Etc/Universal"),
      QStringLiteral("Zulu"), QStringLiteral("Etc/Zulu")};
  return names.contains(identifier);
}

// The zone's rules from the event's start on, as a VTIMEZONE component.
Component vtimezone(const QString& identifier, Instant start) {
  const icu::UnicodeString id(reinterpret_cast<const char16_t*>(identifier.constData()),
                              static_cast<int32_t>(identifier.size()));
  std::unique_ptr<icu::VTimeZone> zone(icu::VTimeZone::createVTimeZoneByID(id));
  if (!zone) return nullptr;
  icu::UnicodeString text;
  UErrorCode status = U_ZERO_ERROR;
  zone->writeSimple(start * 1000.0, text, status);
  if (U_FAILURE(status)) return nullptr;
  std::string utf8;
  text.toUTF8String(utf8);
  return Component(icalparser_parse_string(utf8.c_str()));
}

icaltimetype dayValue(QDate day) {
  icaltimetype time = icaltime_null_date();
  time.year = day.year();
  time.month = day.month();
  time.day = day.day();
  return time;
}

icaltimetype wallTime(const QDateTime& local) {
  icaltimetype time = dayValue(local.date());
  time.is_date = 0;
  time.hour = local.time().hour();
  time.minute = local.time().minute();
  time.second = local.time().second();
  return time;
}

QDateTime inZone(Instant instant, const QTimeZone& zone) {
  return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(instant * 1000.0), zone);
}

void addText(icalcomponent* event, icalproperty* (*make)(const char*), const QString& value) {
  icalcomponent_add_property(event, make(value.toUtf8().constData()));
}

}  // namespace

QString vdirEventText(const StoreEvent& event, Instant now) {
  const QString zoneName =
      isKnownTimeZone(event.timeZoneIdentifier) ? event.timeZoneIdentifier : currentTimeZoneIdentifier();
  const QTimeZone zone(zoneName.toUtf8());
  const bool utc = isUtcZone(zoneName) && !event.allDay;

  Component calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
  icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
  addText(calendar.get(), icalproperty_new_prodid, QString::fromUtf16(quorbelProductIdentifier));

  icalcomponent* vevent = icalcomponent_new(ICAL_VEVENT_COMPONENT);
  addText(vevent, icalproperty_new_uid, event.identifier.value_or(newEventUid()));
  icalcomponent_add_property(vevent, icalproperty_new_dtstamp(icaltime_from_timet_with_zone(
                                         static_cast<time_t>(now), 0, icaltimezone_get_utc_timezone())));
  addText(vevent, icalproperty_new_summary, event.title.value_or(QString()));

  const Instant start = event.start.value_or(now);
  const Instant end = event.end.value_or(start);
  icalproperty* dtstart = nullptr;
  icalproperty* dtend = nullptr;
  if (event.allDay) {
    const QDate firstDay = inZone(start, zone).date();
    QDate endDay = inZone(end, zone).date();
    if (endDay <= firstDay) endDay = firstDay.addDays(1);
    dtstart = icalproperty_new_dtstart(dayValue(firstDay));
    dtend = icalproperty_new_dtend(dayValue(endDay));
  } else if (utc) {
    icaltimezone* utcZone = icaltimezone_get_utc_timezone();
    dtstart = icalproperty_new_dtstart(icaltime_from_timet_with_zone(static_cast<time_t>(start), 0, utcZone));
    dtend = icalproperty_new_dtend(icaltime_from_timet_with_zone(static_cast<time_t>(end), 0, utcZone));
  } else {
    dtstart = icalproperty_new_dtstart(wallTime(inZone(start, zone)));
    dtend = icalproperty_new_dtend(wallTime(inZone(end, zone)));
    const QByteArray tzid = zoneName.toUtf8();
    icalproperty_add_parameter(dtstart, icalparameter_new_tzid(tzid.constData()));
    icalproperty_add_parameter(dtend, icalparameter_new_tzid(tzid.constData()));
    if (Component rules = vtimezone(zoneName, start)) {
      icalcomponent_add_component(calendar.get(), rules.release());
    }
  }
  icalcomponent_add_property(vevent, dtstart);
  icalcomponent_add_property(vevent, dtend);

  if (event.location && !event.location->isEmpty()) addText(vevent, icalproperty_new_location, *event.location);
  if (event.url) addText(vevent, icalproperty_new_url, event.url->toString(QUrl::FullyEncoded));
  if (!event.notes.isEmpty()) addText(vevent, icalproperty_new_description, event.notes);
  icalcomponent_add_component(calendar.get(), vevent);

  char* text = icalcomponent_as_ical_string_r(calendar.get());
  const QString result = QString::fromUtf8(text);
  std::free(text);
  return result;
}

}  // namespace quorbel
