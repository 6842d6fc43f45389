/*
 * Turns a link into a meeting link, first by reading the link itself and then, only when that
 * fails, by checking the address the server finally leads to in the same two ways.
 */
#include "links/NetworkMeetingLinkResolver.h"

#include "core/EventLinkSelection.h"
#include "core/LinkText.h"
#include "links/MeetingLinkRules.h"

namespace quorbel {

std::optional<QUrl> NetworkMeetingLinkResolver::resolve(const QUrl& url) const {
  if (!isWebLink(url)) return std::nullopt;
  if (auto inner = embeddedMeetingLink(url)) return inner;
  if (isKnownMeetingLink(url)) return url;
  const std::optional<QUrl> finalAddress = probeFinalAddress(url, timeout_, allowed_);
  // A failed probe, or a probe that ends on the very link already checked above, gives nothing.
  if (!finalAddress || *finalAddress == url) return std::nullopt;
  if (auto inner = embeddedMeetingLink(*finalAddress)) return inner;
  if (isKnownMeetingLink(*finalAddress)) return finalAddress;
  return std::nullopt;
}

}  // namespace quorbel
