#include "calendar/ICSExporter.h"

#include "core/TemporaryDirectory.h"
#include "core/TextRules.h"

#include <QDateTime>
#include <QUuid>

#include <unicode/calendar.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <memory>
#include <mutex>

namespace quorbel {

namespace {

constexpr Instant secondsPerDay = 86'400;
constexpr Instant secondsPerHour = 3'600;
constexpr qsizetype foldWidth = 75;
constexpr qsizetype fileNameBaseLength = 48;

// ICU formatters keep a working calendar, so each shared one is used under its lock.
struct SharedFormatter {
  std::mutex mutex;
  std::unique_ptr<icu::SimpleDateFormat> format;

  SharedFormatter(const char16_t* pattern, icu::TimeZone* zone) {
    UErrorCode status = U_ZERO_ERROR;
    format = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString(pattern), icu::Locale("en_US_POSIX"), status);
    std::unique_ptr<icu::Calendar> gregorian(icu::Calendar::createInstance(zone, icu::Locale("en_US_POSIX"), status));
    if (U_SUCCESS(status)) format->adoptCalendar(gregorian.release());
  }

  QString text(Instant instant) {
    const std::lock_guard lock(mutex);
    icu::UnicodeString result;
    format->format(instant * 1000.0, result);
    return QString(reinterpret_cast<const QChar*>(result.getBuffer()), result.length());
  }
};

SharedFormatter& instantFormatter() {
  static SharedFormatter formatter(u"yyyyMMdd'T'HHmmss'Z'", icu::TimeZone::getGMT()->clone());
  return formatter;
}

SharedFormatter& dayFormatter() {
  static SharedFormatter formatter(u"yyyyMMdd", icu::TimeZone::createDefault());
  return formatter;
}

struct AllDaySpan {
  Instant startOfDay = 0;
  std::optional<Instant> startOfNextDay;
};

// Day arithmetic in the day formatter's zone, so the days written are the days counted.
AllDaySpan allDaySpan(Instant start) {
  SharedFormatter& formatter = dayFormatter();
  std::unique_ptr<icu::Calendar> calendar;
  {
    const std::lock_guard lock(formatter.mutex);
    calendar.reset(formatter.format->getCalendar()->clone());
  }
  UErrorCode status = U_ZERO_ERROR;
  calendar->setTime(start * 1000.0, status);
  for (const UCalendarDateFields field : {UCAL_HOUR_OF_DAY, UCAL_MINUTE, UCAL_SECOND, UCAL_MILLISECOND}) {
    calendar->set(field, 0);
  }
  AllDaySpan span;
  span.startOfDay = calendar->getTime(status) / 1000.0;
  if (U_FAILURE(status)) span.startOfDay = start;
  UErrorCode addStatus = U_ZERO_ERROR;
  calendar->add(UCAL_DATE, 1, addStatus);
  const UDate next = calendar->getTime(addStatus);
  if (U_SUCCESS(addStatus)) span.startOfNextDay = next / 1000.0;
  return span;
}

QString escaped(QString value) {
  return value.replace(QStringLiteral("\\"), QStringLiteral("\\\\"))
      .replace(QStringLiteral(";"), QStringLiteral("\\;"))
      .replace(QStringLiteral(","), QStringLiteral("\\,"))
      .replace(QStringLiteral("\r\n"), QStringLiteral("\\n"))
      .replace(QStringLiteral("\n"), QStringLiteral("\\n"));
}

QString folded(const QString& line) { return graphemeChunks(line, foldWidth).join(QStringLiteral("\r\n ")); }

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
  const Instant end = draft.end.value_or(start + (draft.allDay ? secondsPerDay : secondsPerHour));
  QStringList lines = {
      QStringLiteral("BEGIN:VCALENDAR"),
      QStringLiteral("VERSION:2.0"),
      QStringLiteral("PRODID:") + QString::fromUtf16(quorbelProductIdentifier),
      QStringLiteral("CALSCALE:GREGORIAN"),
      QStringLiteral("BEGIN:VEVENT"),
      QStringLiteral("UID:") + newEventUid(),
      QStringLiteral("DTSTAMP:") + instantFormatter().text(QDateTime::currentMSecsSinceEpoch() / 1000.0),
      QStringLiteral("SUMMARY:") +
          escaped(draft.title.isEmpty() ? QString::fromUtf16(untitledEventTitle) : draft.title),
  };
  if (draft.allDay) {
    const AllDaySpan span = allDaySpan(start);
    lines.append(QStringLiteral("DTSTART;VALUE=DATE:") + dayFormatter().text(span.startOfDay));
    lines.append(QStringLiteral("DTEND;VALUE=DATE:") + dayFormatter().text(span.startOfNextDay.value_or(end)));
  } else {
    lines.append(QStringLiteral("DTSTART:") + instantFormatter().text(start));
    lines.append(QStringLiteral("DTEND:") + instantFormatter().text(end));
  }
  if (draft.location && !draft.location->isEmpty())
    lines.append(QStringLiteral("LOCATION:") + escaped(*draft.location));
  if (draft.url) lines.append(QStringLiteral("URL:") + draft.url->text);
  if (const QString notes = draft.notesForExport(); !notes.isEmpty())
    lines.append(QStringLiteral("DESCRIPTION:") + escaped(notes));
  lines.append(QStringLiteral("END:VEVENT"));
  lines.append(QStringLiteral("END:VCALENDAR"));

  QStringList foldedLines;
  for (const QString& line : lines) foldedLines.append(folded(line));
  return foldedLines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

}  // namespace quorbel
