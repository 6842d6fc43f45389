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
const QStringList footerWords{"unsubscribe", "subscribe",       "signoff",         "preferences", "listinfo",
                              "mailman",     "sympa/",          "/help",           "/privacy",    "/terms",
                              "/archive",    "view in browser", "viewonline",      "tracking",    "view online",
                              "view this",   "web version",     "in your browser", "newsletter"};
// Where there is no meeting link, the event's own page: tickets, registration.
const QStringList eventPageWords{"ticket", "register", "registration", "rsvp",    "/event",
                                 "signup", "sign-up",  "/book",        "booking", "reserv"};

constexpr int meetingHostWeight = 120;
constexpr int meetingKeywordWeight = 60;
constexpr int meetingPathWeight = 35;
constexpr int joinWordWeight = 25;
constexpr int footerWordWeight = -80;
constexpr int eventPageWeight = 40;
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

QString lineOf(const Occurrence& occurrence) {
  const QString& lower = occurrence.lowerText;
  qsizetype from = occurrence.start;
  while (from > 0 && !endsLine(lower, from - 1)) --from;
  qsizetype to = occurrence.end;
  while (to < lower.size() && !endsLine(lower, to)) ++to;
  return lower.mid(from, to - from);
}

// The score of a link in the text already lower-cased, which a long text
// with many links must not be again for each of them.
int scoreInLowerText(const QUrl& link, const QString& lowerText) {
  const LinkTexts texts = linkTextsOf(link);
  const std::optional<Occurrence> occurrence = firstOccurrence(link, lowerText);
  const QString context = occurrence ? contextOf(*occurrence) : QString();
  const QString line = occurrence ? lineOf(*occurrence) : QString();
  int score = 0;
  if (isKnownMeetingLink(link)) score += meetingHostWeight;
  if (containsAnyOf(texts.linkText + u' ' + context, meetingKeywords())) score += meetingKeywordWeight;
  if (containsAnyOf(texts.pathText, meetingPathWords)) score += meetingPathWeight;
  if (containsAnyOf(context, joinWords)) score += joinWordWeight;
  if (containsAnyOf(texts.linkText + u' ' + line, footerWords)) score += footerWordWeight;
  if (containsAnyOf(texts.linkText + u' ' + line, eventPageWords)) score += eventPageWeight;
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
    // The addresses of a message's sender and recipients are not the event's link.
    for (const QUrl& link : links) {
      if (!isMessageHeaderAddress(link, text)) return link;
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
