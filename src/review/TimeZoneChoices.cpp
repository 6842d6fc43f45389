/*
 * Builds the time zone picker's entries and the two preview rows from zone identifiers. Offsets,
 * localized names and short times all come from ReviewFormatting. Picker labels show the offset in
 * force at a given instant as GMT±hh:mm.
 */
#include "review/TimeZoneChoices.h"

#include "core/TimeZones.h"
#include "review/ReviewFormatting.h"

#include <QSet>
#include <QStringList>

#include <cstdlib>

namespace quorbel {

namespace {

// Offered after the draft's and the system's zones, in this order.
const QStringList fixedZones = {
    QStringLiteral("America/New_York"),    QStringLiteral("America/Chicago"), QStringLiteral("America/Denver"),
    QStringLiteral("America/Los_Angeles"), QStringLiteral("America/Phoenix"), QStringLiteral("UTC"),
    QStringLiteral("Europe/London"),       QStringLiteral("Europe/Berlin"),   QStringLiteral("Asia/Tokyo"),
};
// The zone of the preview's second row when the event's zone is the system's.
const QString referenceZone = QStringLiteral("America/New_York");

// Only the system zone gets ICU's localized long name, falling back to its identifier. Other zones
// use their last path piece with spaces for underscores, e.g. "America/Los_Angeles" → "Los
// Angeles".
QString friendlyName(const QString& zone, const QString& systemZone, Instant at) {
  if (zone == systemZone) return localizedZoneName(zone, at).value_or(zone);
  const QStringList pieces = zone.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  QString name = pieces.isEmpty() ? zone : pieces.last();
  return name.replace(QLatin1Char('_'), QLatin1Char(' '));
}

QString timeRange(Instant start, Instant end, const QString& zone) {
  return formatWithStyle(start, DateStyle::none, TimeStyle::shortTime, zone) + QStringLiteral(" - ") +
         formatWithStyle(end, DateStyle::none, TimeStyle::shortTime, zone);
}

}  // namespace

QString timeZoneLabel(const QString& zone, Instant at) {
  const int offset = zoneOffsetSeconds(zone, at);
  // Division truncates toward zero before abs, e.g. -18000 s → -300 → 300 min → "05:00"; 19800 s →
  // 330 → "05:30".
  const int minutes = std::abs(offset / 60);
  // A minus sign appears only below -59 seconds, so an offset whose whole minutes are zero reads
  // "+00:00", never "-00:00".
  return QStringLiteral("%1 (GMT%2%3:%4)")
      .arg(zone, offset < -59 ? QStringLiteral("-") : QStringLiteral("+"))
      .arg(minutes / 60, 2, 10, QLatin1Char('0'))
      .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QList<TimeZoneChoice> timeZoneChoices(const QString& draftZone, Instant at) {
  QList<TimeZoneChoice> choices;
  QSet<QString> seen;
  // The seen check runs before validity, so a repeated name is skipped even when unknown, and the
  // first occurrence keeps its place.
  for (const QString& candidate : QStringList{draftZone, systemTimeZoneIdentifier()} + fixedZones) {
    if (seen.contains(candidate)) continue;
    seen.insert(candidate);
    if (!isKnownTimeZone(candidate)) continue;
    choices.append({candidate, timeZoneLabel(candidate, at)});
  }
  return choices;
}

QList<TimeZonePreviewRow> timeZonePreviewRows(const EventDraft& draft) {
  // An empty result hides TimeZonePreview.
  if (!draft.start || draft.allDay) return {};
  const Instant start = *draft.start;
  const Instant end = draft.end.value_or(defaultEnd(start, false));
  const QString systemZone = systemTimeZoneIdentifier();
  // An unknown draft zone resolves to the system zone, which then sends the second row to New
  // York.
  const QString eventZone = knownTimeZoneOrSystem(draft.timeZoneIdentifier);
  const QString otherZone = eventZone == systemZone ? referenceZone : eventZone;
  return {
      {QStringLiteral("location.north.fill"), QStringLiteral("System time zone"),
       friendlyName(systemZone, systemZone, start), timeRange(start, end, systemZone),
       TimeZonePreviewRow::Tint::accent},
      {QStringLiteral("sun.max.fill"), friendlyName(otherZone, systemZone, start), otherZone,
       timeRange(start, end, otherZone), TimeZonePreviewRow::Tint::orange},
  };
}

}  // namespace quorbel
