/*
 * Turns the times, link and fields that an invitation or markup states into instants and
 * provenance text, and writes them into an event draft. Floating times and whole days become
 * instants through a calendar of the chosen zone, while absolute times pass through unchanged.
 * applyStatedEvent overrides only the fields the event has, and each field it sets records the
 * event's provenance with the text it came from.
 */
#include "email/StatedEvent.h"

#include "core/DateCalendar.h"
#include "core/InternetDateTime.h"
#include "core/LinkText.h"

namespace quorbel {

namespace {

std::optional<Instant> wallClockInstant(QDate date, QTime time, const QString& timeZoneIdentifier) {
  // An invalid date gives nothing before the calendar is asked.
  if (!date.isValid()) return std::nullopt;
  return DateCalendar(timeZoneIdentifier)
      .instant({date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()});
}

}  // namespace

std::optional<Instant> instantOf(const StatedTime& time, const QString& timeZoneIdentifier) {
  if (const auto* absolute = std::get_if<AbsoluteTime>(&time)) return absolute->instant;
  if (const auto* floating = std::get_if<FloatingTime>(&time)) {
    return wallClockInstant(floating->date, floating->time, timeZoneIdentifier);
  }
  return wallClockInstant(std::get<WholeDay>(time).date, QTime(0, 0), timeZoneIdentifier);
}

std::optional<EventLink> statedWebLink(const QString& text) {
  const QString written = text.trimmed();
  const QUrl link(written);
  // The checks run on the parsed URL, but the trimmed text is what is kept.
  if (!link.isValid() || !isWebLink(link) || link.host().isEmpty() || written.contains(u' ')) return std::nullopt;
  return EventLink(written);
}

QString statedTimeText(const StatedTime& time) {
  if (const auto* absolute = std::get_if<AbsoluteTime>(&time)) return formatInternetDateTime(absolute->instant);
  if (const auto* floating = std::get_if<FloatingTime>(&time)) {
    // Date and time are joined by 'T' with no offset, unlike the absolute form.
    return floating->date.toString(Qt::ISODate) + u'T' + floating->time.toString(Qt::ISODate);
  }
  return std::get<WholeDay>(time).date.toString(Qt::ISODate);
}

void applyStatedEvent(EventDraft& draft, const StatedEvent& event) {
  const auto source = [&](const QString& text) { return FieldSource::heuristic(event.provenance, text); };
  if (!event.title.isEmpty()) {
    draft.title = event.title;
    draft.sources[EventField::title] = source(event.title);
  }
  // The event's own zone wins over the draft's for reading floating times and whole days.
  const QString zone = event.timeZone.value_or(draft.timeZoneIdentifier);
  const std::optional<Instant> start = event.start ? instantOf(*event.start, zone) : std::nullopt;
  if (start) {
    const bool allDay = std::holds_alternative<WholeDay>(*event.start);
    std::optional<Instant> end = event.end ? instantOf(*event.end, zone) : std::nullopt;
    // A missing end, or one not after the start, is replaced. A whole day runs to the same instant
    // on the next day in the zone, or to defaultEnd if that day cannot be computed; a timed event
    // takes defaultEnd.
    if (!end || *end <= *start) {
      end = allDay ? DateCalendar(zone).addingDays(*start, 1).value_or(defaultEnd(*start, true))
                   : defaultEnd(*start, false);
    }
    draft.start = start;
    draft.end = end;
    draft.allDay = allDay;
    // All three date fields cite the start's text as their source, even when the end came from the
    // event too.
    const FieldSource dateSource = source(statedTimeText(*event.start));
    for (const EventField field : {EventField::start, EventField::end, EventField::allDay}) {
      draft.sources[field] = dateSource;
    }
    // The zone becomes the draft's only when a start was resolved.
    if (event.timeZone) draft.timeZoneIdentifier = *event.timeZone;
  }
  if (event.location) {
    draft.location = event.location;
    draft.sources[EventField::location] = source(*event.location);
  }
  if (event.url) {
    draft.url = event.url;
    draft.sources[EventField::url] = source(event.url->text);
  } else if (event.booking) {
    draft.url.reset();
    draft.sources.erase(EventField::url);
  }
  // The note goes before the existing notes, with a blank line between them.
  if (event.cancelled) draft.notes = QString::fromUtf16(cancelledEventNote) + u"\n\n"_qs + draft.notes;
}

}  // namespace quorbel
