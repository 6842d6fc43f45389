#include "core/EventLinkSelection.h"

#include "core/LinkText.h"
#include "core/TextRules.h"
#include "core/WordTables.h"

#include <algorithm>

namespace quorbel {

namespace {

const QStringList meetingPathWords{"/meetup-join", "/meet/",  "/j/",     "/wc/join",      "/join/",
                                   "/webinar/",    "meeting", "webinar", "teleconference"};
const QStringList joinWords{"join", "attend", "dial", "call in", "call-in", "webinar", "meeting"};
const QStringList footerWords{
    "unsubscribe", "subscribe", "signoff",     "preferences",     "listinfo",        "mailman",         "sympa/",
    "/help",       "/privacy",  "/terms",      "/archive",        "view in browser", "viewonline",      "tracking",
    "view online", "view this", "web version", "in your browser", "newsletter",      "invitation from", "powered by"};
// Where there is no meeting link, the event's own page: tickets, registration.
const QStringList eventPageWords{"ticket",  "register",     "registration", "rsvp",         "/event",
                                 "signup",  "sign-up",      "/book",        "booking",      "reserv",
                                 "sign up", "save my seat", "view event",   "event details"};
// Links for something other than attending. Changing, cancelling or copying the
// event into a calendar program:
const QStringList managementWords{"/cancel",      "/unregister",     "action=template",    "/calendar/render",
                                  "addevent",     "add to calendar", "add to my calendar", "add to google",
                                  "add to apple", "add to outlook",  "add to ical",        "guest info"};
// the way there, which the location already holds:
const QStringList placeLinkWords{"google.com/maps", "maps.google.",      "maps.apple.com", "goo.gl/maps",
                                 "bing.com/maps",   "openstreetmap.org", "waze.com"};
// and errands around the event: paying, collecting, uploading.
const QStringList errandWords{"venmo.", "paypal.", "cash.app", "gofundme.", "chip in", "upload", "speaker portal"};
// Files that are no page: pictures, and calendar files to import.
const QStringList fileEndings{".png", ".jpg", ".jpeg", ".gif", ".svg", ".webp", ".bmp", ".ico", "/ics", ".ics", ".vcs"};
// A mail address given for questions is the organiser's desk, not the event.
const QStringList contactWords{"question", "contact", "support", "reach us", "get in touch", "help"};

constexpr int meetingHostWeight = 120;
constexpr int meetingKeywordWeight = 60;
constexpr int meetingPathWeight = 35;
constexpr int joinWordWeight = 25;
constexpr int footerWordWeight = -80;
constexpr int eventPageWeight = 40;
constexpr int otherPurposeWeight = -150;
constexpr qsizetype contextReach = 300;

struct EventURLCandidate {
  QUrl url;
  int score = 0;
  qsizetype index = 0;
};

struct LinkTexts {
  QString absolute;
  QString decoded;
  QString host;
  QString pathText;
  QString linkText;
};

// Campaign parameters ("utm_source=newsletter") say how a link was sent, not
// where it leads.
QUrl withoutCampaignParameters(const QUrl& link) {
  if (!link.hasQuery()) return link;
  QStringList kept;
  for (const QString& item : link.query(QUrl::FullyEncoded).split(u'&')) {
    if (!item.startsWith(u"utm_", Qt::CaseInsensitive)) kept.append(item);
  }
  QUrl stripped = link;
  stripped.setQuery(kept.isEmpty() ? QString() : kept.join(u'&'), QUrl::TolerantMode);
  return stripped;
}

LinkTexts linkTextsOf(const QUrl& link) {
  LinkTexts texts;
  texts.absolute = lowercased(absoluteString(link));
  texts.decoded = lowercased(removingPercentEncoding(absoluteString(link)).value_or(absoluteString(link)));
  texts.host = lowercased(link.host());
  texts.pathText =
      lowercased(QStringList{link.path(QUrl::FullyDecoded), link.query(QUrl::FullyEncoded), texts.decoded}.join(u' '));
  texts.linkText = QStringList{texts.absolute, texts.decoded, texts.host, texts.pathText}.join(u' ');
  return texts;
}

struct Occurrence {
  QString lowerText;
  qsizetype start = 0;
  qsizetype end = 0;
};

// The first occurrence of the absolute form, else of the decoded form, in the
// lower-cased text.
std::optional<Occurrence> firstOccurrence(const QUrl& link, QString lowerText) {
  const LinkTexts texts = linkTextsOf(link);
  Occurrence occurrence{std::move(lowerText)};
  for (const QString& needle : {texts.absolute, texts.decoded}) {
    if (needle.isEmpty()) continue;
    const qsizetype found = occurrence.lowerText.indexOf(needle);
    if (found < 0) continue;
    occurrence.start = found;
    occurrence.end = found + needle.size();
    return occurrence;
  }
  return std::nullopt;
}

QString contextOf(const Occurrence& occurrence) {
  const auto [from, to] = widenedByCharacters(occurrence.lowerText, occurrence.start, occurrence.end, contextReach);
  return occurrence.lowerText.mid(from, to - from);
}

// A line feed ends a line only as a character of its own: after a carriage
// return it belongs to the one character the pair forms.
bool endsLine(const QString& text, qsizetype position) {
  return text.at(position) == u'\n' && (position == 0 || text.at(position - 1) != u'\r');
}

// A mail link on a "From:", "To:" or "Cc:" line, on a quoted reply's "wrote:"
// line, or shown as a mail window shows senders: "Ana Lopez <ana@example.org>".
bool isMessageHeaderAddress(const QUrl& link, const QString& text) {
  if (lowercased(link.scheme()) != u"mailto") return false;
  const QString address = lowercased(link.path());
  for (const QString& line : nonEmptyTrimmedLines(lowercased(text))) {
    if (!line.contains(address)) continue;
    if (line.contains(u'<' + address + u'>')) return true;
    QString unquoted = line;
    while (unquoted.startsWith(u'>')) unquoted = trimmed(unquoted.mid(1));
    if (containsAnyOf(unquoted, {QStringLiteral("wrote:")})) return true;
    for (const QString& label : messageHeaderLabels()) {
      if (unquoted.startsWith(label)) return true;
    }
  }
  return false;
}

// A mail link on a line that offers it for questions: "Questions? hello@studio.example".
bool isContactAddress(const QUrl& link, const QString& text) {
  if (lowercased(link.scheme()) != u"mailto") return false;
  const QString address = lowercased(link.path());
  return std::ranges::any_of(nonEmptyTrimmedLines(lowercased(text)), [&](const QString& line) {
    return line.contains(address) && containsAnyOf(QString(line).remove(address), contactWords);
  });
}

}  // namespace

const QStringList& meetingHosts() {
  static const QStringList hosts{"teams.microsoft.com",
                                 "events.teams.microsoft.com",
                                 "teams.live.com",
                                 "meet.google.com",
                                 "zoom.us/",
                                 "zoomgov.com/",
                                 "webex.com",
                                 "gotomeeting.com",
                                 "global.gotomeeting.com",
                                 "meet.goto.com",
                                 "bluejeans.com",
                                 "whereby.com",
                                 "ringcentral.com",
                                 "chime.aws",
                                 "8x8.vc"};
  return hosts;
}

const QStringList& meetingKeywords() {
  static const QStringList keywords{
      "teams",           "zoom",    "google meet",  "meet.google", "webex",     "teleconference", "video conference",
      "videoconference", "webinar", "join meeting", "join event",  "join here", "join link"};
  return keywords;
}

bool isKnownMeetingLink(const QUrl& link) {
  return isWebLink(link) && containsAnyOf(linkTextsOf(link).linkText, meetingHosts());
}

QString linkContext(const QUrl& link, const QString& text) {
  const std::optional<Occurrence> occurrence = firstOccurrence(link, lowercased(text));
  return occurrence ? contextOf(*occurrence) : QString();
}

namespace {

struct LineBounds {
  qsizetype from = 0;
  qsizetype to = 0;
};

LineBounds lineBoundsOf(const Occurrence& occurrence) {
  const QString& lower = occurrence.lowerText;
  LineBounds bounds{occurrence.start, occurrence.end};
  while (bounds.from > 0 && !endsLine(lower, bounds.from - 1)) --bounds.from;
  while (bounds.to < lower.size() && !endsLine(lower, bounds.to)) ++bounds.to;
  return bounds;
}

QString lineOf(const Occurrence& occurrence) {
  const LineBounds bounds = lineBoundsOf(occurrence);
  return occurrence.lowerText.mid(bounds.from, bounds.to - bounds.from);
}

// The words beside the link on its line; the link's own words are weighed
// from the link, without its campaign parameters.
QString wordsBesideLink(const Occurrence& occurrence) {
  const LineBounds bounds = lineBoundsOf(occurrence);
  const QString& lower = occurrence.lowerText;
  return lower.mid(bounds.from, occurrence.start - bounds.from) + u' ' +
         lower.mid(occurrence.end, bounds.to - occurrence.end);
}

bool isFileLink(const QUrl& link) {
  const QString path = lowercased(link.path());
  return std::ranges::any_of(fileEndings, [&](const QString& ending) { return path.endsWith(ending); });
}

// The score of a link in the text already lower-cased, which a long text
// with many links must not be again for each of them.
int scoreInLowerText(const QUrl& link, const QString& lowerText) {
  const LinkTexts texts = linkTextsOf(withoutCampaignParameters(link));
  const std::optional<Occurrence> occurrence = firstOccurrence(link, lowerText);
  const QString context = occurrence ? contextOf(*occurrence) : QString();
  const QString besideWords = texts.linkText + u' ' + (occurrence ? wordsBesideLink(*occurrence) : QString());
  int score = 0;
  if (isKnownMeetingLink(link)) score += meetingHostWeight;
  if (containsAnyOf(texts.linkText + u' ' + context, meetingKeywords())) score += meetingKeywordWeight;
  if (containsAnyOf(texts.pathText, meetingPathWords)) score += meetingPathWeight;
  if (containsAnyOf(context, joinWords)) score += joinWordWeight;
  if (containsAnyOf(besideWords, footerWords)) score += footerWordWeight;
  if (containsAnyOf(besideWords, eventPageWords)) score += eventPageWeight;
  if (isFileLink(link) || containsAnyOf(besideWords, managementWords) || containsAnyOf(besideWords, placeLinkWords) ||
      containsAnyOf(besideWords, errandWords)) {
    score += otherPurposeWeight;
  }
  return score;
}

}  // namespace

QString linkLine(const QUrl& link, const QString& text) {
  const std::optional<Occurrence> occurrence = firstOccurrence(link, lowercased(text));
  return occurrence ? lineOf(*occurrence) : QString();
}

int linkScore(const QUrl& link, const QString& text) { return scoreInLowerText(link, lowercased(text)); }

std::optional<QUrl> selectEventLink(const QList<QUrl>& links, const QString& text) {
  QList<EventURLCandidate> candidates;
  const QString lowerText = lowercased(text);
  for (qsizetype i = 0; i < links.size(); ++i) {
    if (isWebLink(links[i])) candidates.append({links[i], scoreInLowerText(links[i], lowerText), i});
  }
  if (candidates.isEmpty()) {
    // The addresses of a message's sender and recipients, and those for
    // questions, are not the event's link.
    for (const QUrl& link : links) {
      if (!isMessageHeaderAddress(link, text) && !isContactAddress(link, text)) return link;
    }
    return std::nullopt;
  }
  std::sort(candidates.begin(), candidates.end(), [](const EventURLCandidate& a, const EventURLCandidate& b) {
    return a.score != b.score ? a.score > b.score : a.index < b.index;
  });
  // A link that only footers and newsletters carry is nobody's event.
  if (candidates.first().score < 0) return std::nullopt;
  return candidates.first().url;
}

}  // namespace quorbel
