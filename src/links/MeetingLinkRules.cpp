#include "links/MeetingLinkRules.h"

#include "core/TextRules.h"
#include "links/KnownMeetingLink.h"

#include <QUrlQuery>

#include <array>

namespace quorbel {

namespace {

constexpr std::array<const char16_t*, 16> linkShorteningHosts{
    u"bit.ly", u"tinyurl.com", u"t.co",    u"goo.gl", u"ow.ly", u"is.gd", u"buff.ly", u"rebrand.ly",
    u"cutt.ly", u"shorturl.at", u"tiny.cc", u"bl.ink", u"t.ly",  u"rb.gy", u"s.id",    u"lnkd.in"};

constexpr std::array<const char16_t*, 7> redirectQueryKeys{u"url",         u"u",           u"target", u"redirect",
                                                           u"redirecturl", u"destination", u"link"};

constexpr std::array<const char16_t*, 17> meetingKeywords{
    u"teams",   u"zoom",          u"google meet",  u"meet.google", u"webex",     u"teleconference",
    u"video conference",          u"videoconference", u"webinar",   u"join meeting", u"join event",
    u"join here", u"join link",   u"attend",       u"dial in",     u"call in",   u"call-in"};

template <std::size_t size>
bool containsAny(const QString& text, const std::array<const char16_t*, size>& entries) {
  for (const char16_t* entry : entries)
    if (text.contains(QString::fromUtf16(entry))) return true;
  return false;
}

template <std::size_t size>
bool equalsAny(const QString& text, const std::array<const char16_t*, size>& entries) {
  for (const char16_t* entry : entries)
    if (text == QString::fromUtf16(entry)) return true;
  return false;
}

}  // namespace

std::optional<QUrl> embeddedMeetingLink(const QUrl& url) {
  if (!url.isValid()) return std::nullopt;
  const QUrlQuery query(url);
  for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded)) {
    if (value.isEmpty() || !equalsAny(name.toLower(), redirectQueryKeys)) continue;
    const QUrl inner(percentDecoded(value).value_or(value), QUrl::StrictMode);
    if (inner.isValid() && isKnownMeetingLink(inner)) return inner;
  }
  return std::nullopt;
}

bool isShortenedLink(const QUrl& url) {
  QString host = url.host().toLower();
  if (host.startsWith(u"www.")) host.remove(0, 4);
  return equalsAny(host, linkShorteningHosts);
}

QList<QUrl> meetingLinkCandidates(const EventDraft& draft, const QString& text, const DataDetecting& detector,
                                  int maximumCount) {
  QList<QUrl> candidates;
  const auto add = [&candidates](const QUrl& link) {
    const QString absolute = link.toString(QUrl::FullyEncoded);
    for (const QUrl& earlier : candidates)
      if (earlier.toString(QUrl::FullyEncoded) == absolute) return;
    candidates.append(link);
  };
  if (draft.url && isWebLink(*draft.url)) add(*draft.url);
  // Only the links matter here, so the reference instant does not.
  for (const QUrl& link : detector.detectDataItems(text, 0).links) {
    if (!isWebLink(link)) continue;
    if (isKnownMeetingLink(link) || embeddedMeetingLink(link) || isShortenedLink(link) ||
        containsAny(linkContext(link, text), meetingKeywords))
      add(link);
  }
  return candidates.mid(0, maximumCount);
}

}  // namespace quorbel
