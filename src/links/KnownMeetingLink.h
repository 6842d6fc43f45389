#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace quorbel {

// A link whose scheme, lower-cased, is http or https.
bool isWebLink(const QUrl& url);

// Percent escapes removed; nothing when an escape is malformed or the bytes are not UTF-8.
std::optional<QString> percentDecoded(const QString& text);

// A web link whose text (also percent-decoded, so a wrapped link counts) names
// a meeting service host.
bool isKnownMeetingLink(const QUrl& url);

// The lower-cased text from 300 characters before to 300 after the link's
// first occurrence in the text; empty when it does not occur.
QString linkContext(const QUrl& link, const QString& text);

}  // namespace quorbel
