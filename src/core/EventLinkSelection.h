#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace quorbel {

// Host names of online meeting services, lower case, matched as substrings.
const QStringList& meetingHosts();

// Words that mark a meeting in a link or around it, lower case.
const QStringList& meetingKeywords();

// A web link whose text (also percent-decoded, so a link wrapped in another
// link's query counts) names a meeting host.
bool isKnownMeetingLink(const QUrl& link);

// The web link that most looks like the event's meeting link; the first link
// of any scheme when there is no web link; nothing for an empty list.
std::optional<QUrl> selectEventLink(const QList<QUrl>& links, const QString& text);

// How meeting-like a link is, from what it points to and the words around it.
int linkScore(const QUrl& link, const QString& text);

// The lower-cased text from 300 characters before to 300 characters after the
// link's first occurrence; empty when the link does not occur.
QString linkContext(const QUrl& link, const QString& text);

// The lower-cased line holding the link's first occurrence; empty when the
// link does not occur.
QString linkLine(const QUrl& link, const QString& text);

}  // namespace quorbel
