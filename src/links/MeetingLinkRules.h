#pragma once

#include "core/DataDetecting.h"
#include "core/EventDraft.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace quorbel {

// A meeting link carried in one of the redirect query items of a wrapping
// link (mail security gateways, trackers); nothing when there is none.
std::optional<QUrl> embeddedMeetingLink(const QUrl& url);

// True when the link's host, without a leading "www.", is a public link shortener.
bool isShortenedLink(const QUrl& url);

// The links worth resolving, in order, without repeats, at most `maximumCount`:
// the draft's own web link, then the text's web links that are, carry or may
// hide a meeting link.
QList<QUrl> meetingLinkCandidates(const EventDraft& draft, const QString& text, const DataDetecting& detector,
                                  int maximumCount);

}  // namespace quorbel
