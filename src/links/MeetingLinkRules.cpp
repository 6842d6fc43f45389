/*
 * Picks the links worth resolving: the draft's own web link first, then each detected web link
 * that is a known meeting link, wraps one in a redirect parameter, uses a shortening host, or sits
 * near a joining word. Duplicates are dropped by their absolute text.
 */
#include "links/MeetingLinkRules.h"

#include "core/EventLinkSelection.h"
#include "core/LinkText.h"
#include "core/TextRules.h"

#include <QUrlQuery>

namespace quorbel {

namespace {

const QStringList linkShorteningHosts{"bit.ly",  "tinyurl.com", "t.co",    "goo.gl",      "ow.ly",   "is.gd",
                                      "buff.ly", "rebrand.ly",  "cutt.ly", "shorturl.at", "tiny.cc", "bl.ink",
                                      "t.ly",    "rb.gy",       "s.id",    "lnkd.in"};

// Query names are lower-cased before this lookup, so any case of these keys counts.
const QStringList redirectQueryKeys{"url", "u", "target", "redirect", "redirecturl", "destination", "link"};

// The words that make a link worth resolving: those that mark a meeting link,
// and a few that invite to join one.
const QStringList& resolutionKeywords() {
  static const QStringList keywords = meetingKeywords() + QStringList{"attend", "dial in", "call in", "call-in"};
  return keywords;
}

}  // namespace

std::optional<QUrl> embeddedMeetingLink(const QUrl& url) {
  if (!url.isValid()) return std::nullopt;
  for (const auto& [name, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
    if (value.isEmpty() || !redirectQueryKeys.contains(lowercased(name))) continue;
    // A value whose percent decoding fails is parsed as it is; strict parsing makes malformed text
    // an invalid URL, which is skipped.
    const QUrl inner(removingPercentEncoding(value).value_or(value), QUrl::StrictMode);
    if (inner.isValid() && isKnownMeetingLink(inner)) return inner;
  }
  return std::nullopt;
}

bool isShortenedLink(const QUrl& url) {
  QString host = lowercased(url.host());
  if (host.startsWith(u"www.")) host.remove(0, 4);
  return linkShorteningHosts.contains(host);
}

QList<QUrl> meetingLinkCandidates(const EventDraft& draft, const QString& text, const DataDetecting& detector,
                                  int maximumCount) {
  QList<QUrl> candidates;
  QStringList seen;
  // The absolute text is the duplicate key, so two QUrl objects that print the same are added
  // once.
  const auto add = [&](const QUrl& link) {
    const QString absolute = absoluteString(link);
    if (seen.contains(absolute)) return;
    seen.append(absolute);
    candidates.append(link);
  };
  if (draft.url && isWebLink(draft.url->url())) add(draft.url->url());
  // Only the links matter here, so the reference instant and zone do not.
  for (const QUrl& link : detector.detectDataItems(text, 0, QStringLiteral("UTC")).links) {
    if (!isWebLink(link)) continue;
    if (isKnownMeetingLink(link) || embeddedMeetingLink(link) || isShortenedLink(link) ||
        containsAnyOf(linkContext(link, text), resolutionKeywords()))
      add(link);
  }
  // The cap applies after deduplication, so the draft's own link, added first, is kept whenever
  // the cap is positive.
  return candidates.mid(0, maximumCount);
}

}  // namespace quorbel
