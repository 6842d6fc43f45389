/*
 * Turns an event draft into iCalendar text and writes it as a uniquely named file in a private
 * temporary folder, returning a local file URL. exportDraft refuses a draft without start, names
 * the file from the title plus a fresh UUID, and takes the content from icsText, which writes one
 * VCALENDAR holding one VEVENT through ICalendarWriter.
 */
#include "calendar/ICSExporter.h"

#include "calendar/ICalendarWriter.h"
#include "core/DateCalendar.h"
#include "core/TemporaryDirectory.h"
#include "core/TextRules.h"
#include "core/TimeZones.h"

#include <QDateTime>
#include <QUuid>

namespace quorbel {

namespace {

constexpr qsizetype fileNameBaseLength = 48;

// Example: "Q3: plan/review" becomes "Q3- plan-review". A title of only spaces trims to empty and
// takes the fallback, and the result is cut to fileNameBaseLength leading graphemes.
QString fileNameBase(const QString& title) {
  static const QString fallback = QStringLiteral("Quorbel Event");
  QString base = title.isEmpty() ? fallback : title;
  for (const QChar unsafe : QStringView(u"/\\?%*|\"<>:")) base.replace(unsafe, QLatin1Char('-'));
  base = trimmed(base);
  if (base.isEmpty()) base = fallback;
  return leadingGraphemes(base, fileNameBaseLength);
}

QString upperCaseUuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(); }

}  // namespace

QString newEventUid() { return upperCaseUuid() + QStringLiteral("@quorbel.local"); }

std::expected<QUrl, ICSExportError> ICSExporter::exportDraft(const EventDraft& draft) const {
  if (!draft.start) return std::unexpected(ICSError::missingStartDate);
  // The file carries the whole invitation: it is the user's alone.
  const std::expected<QString, PlatformError> path =
      writePrivateTemporaryFile(QStringLiteral("Quorbel"),
                                fileNameBase(draft.title) + QLatin1Char('-') + upperCaseUuid() + QStringLiteral(".ics"),
                                icsText(draft, *draft.start).toUtf8());
  if (!path) return std::unexpected(path.error());
  return QUrl::fromLocalFile(*path);
}

QString ICSExporter::icsText(const EventDraft& draft, Instant start) const {
  // A draft without end takes defaultEnd for its start and all-day flag.
  const Instant end = draft.end.value_or(defaultEnd(start, draft.allDay));
  ICalendarWriter writer;
  writer.add(QStringLiteral("BEGIN"), QStringLiteral("VCALENDAR"));
  writer.add(QStringLiteral("VERSION"), QStringLiteral("2.0"));
  writer.add(QStringLiteral("PRODID"), QString::fromUtf16(quorbelProductIdentifier));
  writer.add(QStringLiteral("CALSCALE"), QStringLiteral("GREGORIAN"));
  writer.add(QStringLiteral("BEGIN"), QStringLiteral("VEVENT"));
  writer.add(QStringLiteral("UID"), newEventUid());
  // DTSTAMP is the moment of writing, in seconds since the epoch; addUtcTime drops the fraction.
  writer.addUtcTime(QStringLiteral("DTSTAMP"), QDateTime::currentMSecsSinceEpoch() / 1000.0);
  writer.addText(QStringLiteral("SUMMARY"),
                 draft.title.isEmpty() ? QString::fromUtf16(untitledEventTitle) : draft.title);
  if (draft.allDay) {
    // The days written are counted in the draft's zone.
    const DateCalendar calendar(knownTimeZoneOrSystem(draft.timeZoneIdentifier));
    // If the start of the day cannot be found, the start itself is used.
    const Instant startOfDay = calendar.startOfDay(start).value_or(start);
    writer.addDay(QStringLiteral("DTSTART;VALUE=DATE"), calendar, startOfDay);
    // DTEND is the day after the start day, so an all-day export covers one day whatever draft.end
    // says; that end is used only if adding a day fails.
    writer.addDay(QStringLiteral("DTEND;VALUE=DATE"), calendar, calendar.addingDays(startOfDay, 1).value_or(end));
  } else {
    writer.addUtcTime(QStringLiteral("DTSTART"), start);
    writer.addUtcTime(QStringLiteral("DTEND"), end);
  }
  if (draft.location && !draft.location->isEmpty()) writer.addText(QStringLiteral("LOCATION"), *draft.location);
  if (draft.url) writer.add(QStringLiteral("URL"), draft.url->text);
  if (const QString notes = draft.notesForExport(); !notes.isEmpty()) {
    writer.addText(QStringLiteral("DESCRIPTION"), notes);
  }
  writer.add(QStringLiteral("END"), QStringLiteral("VEVENT"));
  writer.add(QStringLiteral("END"), QStringLiteral("VCALENDAR"));
  return writer.text();
}

}  // namespace quorbel
