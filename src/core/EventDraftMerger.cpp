/*
 * Builds an event draft from a document's OCR text by asking the date parser, the data detector
 * and location extraction, then choosing among their answers. merge picks a zone, rereads the
 * parser's candidates in it, resolves one date and stretches its end, then fills location, link
 * and title. The title excludes text already used as the date, location or link. The raw text
 * becomes the notes, with a warning in front when recognition was poor.
 */
#include "core/EventDraftMerger.h"

#include "core/CandidateRereading.h"
#include "core/DateCalendar.h"
#include "core/DateResolution.h"
#include "core/EventLink.h"
#include "core/EventLinkSelection.h"
#include "core/LinkText.h"
#include "core/StatedDuration.h"
#include "core/StatedEndTime.h"
#include "core/TextRules.h"
#include "core/TimeZones.h"
#include "core/TitleSelection.h"
#include "core/TravelEnds.h"

namespace quorbel {

namespace {

constexpr float lowConfidenceThreshold = 0.65f;
constexpr auto lowConfidenceNote = u"Low OCR confidence. Please review carefully.";

// The detector's first date, when the date parser gave none.
std::optional<DraftDate> detectedDraftDate(const QList<DetectedDate>& dates) {
  if (dates.isEmpty()) return std::nullopt;
  const DetectedDate& first = dates.first();
  // A positive duration counts as a stated end; otherwise the end is start plus
  // defaultEventDuration and stays unstated, so the later end rules in merge may still replace it.
  const bool endStated = first.duration > 0;
  return DraftDate{first.date,
                   first.date + (endStated ? first.duration : defaultEventDuration),
                   false,
                   first.text,
                   FieldSource::dataDetector(first.text),
                   endStated};
}

}  // namespace

EventDraftMerger::EventDraftMerger(ChronoParsing& chrono, const DataDetecting& detector,
                                   const LocationExtracting& locations)
    : chrono_(chrono), detector_(detector), locations_(locations) {}

EventDraft EventDraftMerger::merge(const OCRDocument& document, Instant referenceDate,
                                   const QString& timeZoneIdentifier) {
  const QString& text = document.rawText;
  // Whitespace-only text returns before any parser runs, and the draft's notes stay empty.
  if (trimmed(text).isEmpty()) return blankDraft(QString(), timeZoneIdentifier);

  // Times are read in the zone the text names ("3pm Eastern Time"), and the
  // event stays in that zone; otherwise in the given one.
  const std::optional<QString> namedZone = namedTimeZone(text).and_then(
      [](const QString& zone) { return isKnownTimeZone(zone) ? std::optional(zone) : std::nullopt; });
  const QString& zone = namedZone ? *namedZone : timeZoneIdentifier;
  const DateCalendar calendar(zone);
  QList<ChronoParseCandidate> candidates = chrono_.parse(text, referenceDate, zone);
  // The named-zone rereading runs before the day-first one, and the day-first check uses the
  // chosen zone, not the given one.
  if (namedZone) candidates = readInNamedZone(std::move(candidates), calendar);
  if (writesDayFirst(zone)) candidates = readDayFirst(std::move(candidates), calendar);
  const DataDetectionResult detected = detector_.detectDataItems(text, referenceDate, zone);
  const std::optional<LocationExtraction> location = locations_.extractLocation(text, detected.addresses);
  const std::optional<QUrl> link = selectEventLink(detected.links, text);

  // The raw text is the draft's notes from here on; only the low-confidence branch below rewrites
  // them.
  EventDraft draft = blankDraft(text, zone);

  std::optional<DraftDate> date;
  // Text that leaves its date open gets no date at all, not even the detector's.
  if (!leavesDateOpen(text)) {
    date = resolveDate(candidates, calendar, {text, referenceDate, isRecognisedPicture(document.lines)});
    if (!date) date = detectedDraftDate(detected.dates);
  }
  if (date) {
    // Arrival and check-out ends apply even when the date already has a stated end; the arrival
    // end wins over the check-out end.
    std::optional<Instant> end = arrivalEnd(*date, candidates, text, calendar).or_else([&] {
      return checkOutEnd(*date, candidates, text, calendar);
    });
    if (!end && !date->endStated) end = statedEndTime(*date, candidates, text, calendar);
    if (end) {
      date->end = *end;
      date->endStated = true;
    }
  }
  // A timed event with no stated end lasts as long as the text says it does.
  if (date && !date->allDay && !date->endStated) {
    // Only for a timed event whose end is still unstated after every end rule above.
    if (const std::optional<Instant> duration = statedDuration(text)) date->end = date->start + *duration;
  }
  if (date) {
    draft.start = date->start;
    draft.end = date->end;
    draft.allDay = date->allDay;
    // Start, end and all-day share one source, the resolved date's.
    for (const EventField field : {EventField::start, EventField::end, EventField::allDay}) {
      draft.sources[field] = date->source;
    }
  }

  draft.alternatives = alternativeReadings(candidates, calendar);

  if (location) {
    draft.location = location->value;
    draft.sources[EventField::location] = location->source;
  }

  std::optional<QString> linkText;
  if (link) {
    draft.url = writtenLink(*link, text);
    linkText = draft.url->text;
    draft.sources[EventField::url] = FieldSource::dataDetector(*linkText);
  }

  // Missing pieces stay as empty entries, so title selection always receives three slots.
  const QList<std::optional<QString>> excluded = {
      date ? std::optional(date->matchedText) : std::nullopt,
      location ? std::optional(location->value) : std::nullopt,
      linkText,
  };
  draft.title = selectTitle(document.lines, excluded);
  draft.sources[EventField::title] = FieldSource::heuristic(QStringLiteral("prominent line"), draft.title);

  // Below 0.65, for example at 0.5, the notes become the warning, a blank line, then the raw text.
  if (document.averageConfidence < lowConfidenceThreshold) {
    draft.notes = QString::fromUtf16(lowConfidenceNote) + u"\n\n"_qs + text;
  }
  return draft;
}

}  // namespace quorbel
