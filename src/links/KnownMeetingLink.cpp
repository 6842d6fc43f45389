/*
 * Tells meeting links from other web links by searching several renderings of a link for known
 * service hosts, and cuts out the text around a link for keyword checks. Percent decoding is done
 * by hand, so a malformed escape or invalid UTF-8 gives nothing.
 */
#include "links/KnownMeetingLink.h"

#include "core/TextRules.h"

#include <QStringDecoder>

#include <array>

namespace quorbel {

namespace {

// Entries are searched as substrings of the joined link text, so one with a trailing slash matches
// only where a slash follows it.
constexpr std::array<const char16_t*, 14> meetingHosts{
    u"teams.microsoft.com", u"events.teams.microsoft.com", u"teams.live.com", u"meet.google.com",
    u"zoom.us/",            u"zoomgov.com/",               u"webex.com",      u"gotomeeting.com",
    u"global.gotomeeting.com", u"bluejeans.com",           u"whereby.com",    u"ringcentral.com",
    u"chime.aws",           u"8x8.vc"};

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool isWebLink(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return scheme == u"http" || scheme == u"https";
}

std::optional<QString> percentDecoded(const QString& text) {
  const QByteArray encoded = text.toUtf8();
  QByteArray bytes;
  bytes.reserve(encoded.size());
  for (qsizetype i = 0; i < encoded.size(); ++i) {
    if (encoded[i] != '%') {
      bytes.append(encoded[i]);
      continue;
    }
    // An escape needs two characters after the percent sign: for "a%4", of size 3, i = 1 gives 3
    // >= 3, so nothing.
    if (i + 2 >= encoded.size()) return std::nullopt;
    const int high = hexValue(encoded[i + 1]);
    const int low = hexValue(encoded[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    // Two hex digits make one byte, for example "%C3" gives 12 * 16 + 3 = 195.
    bytes.append(static_cast<char>(high * 16 + low));
    i += 2;
  }
  // The bytes are decoded only after all escapes are gathered, so a multi-byte character split
  // over several escapes decodes as one.
  QStringDecoder decoder(QStringDecoder::Utf8);
  QString decoded = decoder.decode(bytes);
  if (decoder.hasError()) return std::nullopt;
  return decoded;
}

bool isKnownMeetingLink(const QUrl& url) {
  if (!isWebLink(url)) return false;
  const QString absolute = url.toString(QUrl::FullyEncoded);
  // The host, the decoded path and the raw query are added, so a service host hidden inside a
  // wrapped link's parameter is found too.
  const QString text = lowercased(QStringList{absolute, percentDecoded(absolute).value_or(absolute), url.host(),
                                              url.path(QUrl::FullyDecoded), url.query(QUrl::FullyEncoded)}
                                      .join(u' '));
  for (const char16_t* host : meetingHosts)
    if (text.contains(QString::fromUtf16(host))) return true;
  return false;
}

QString linkContext(const QUrl& link, const QString& text) {
  const QString lower = lowercased(text);
  const QString absolute = lowercased(link.toString(QUrl::FullyEncoded));
  // The raw form is tried before the decoded one, so the text is searched for the link as written
  // first.
  for (const QString& needle : {absolute, lowercased(percentDecoded(absolute).value_or(absolute))}) {
    if (needle.isEmpty()) continue;
    const qsizetype at = lower.indexOf(needle);
    if (at < 0) continue;
    // Approximation in code units; the shared rule counts user-perceived characters.
    const qsizetype begin = std::max<qsizetype>(0, at - 300);
    // The start is clamped by begin and mid clamps the end, so a link found at 100 gives the text
    // from 0 to 300 past the link's end.
    return lower.mid(begin, at + needle.size() + 300 - begin);
  }
  return {};
}

}  // namespace quorbel
