#pragma once

#include "core/MeetingLinkResolving.h"
#include "links/DestinationAddress.h"
#include "links/HttpProbe.h"

namespace quorbel {

// Reads the meeting link out of the link itself where it can, and otherwise
// asks the server where the link leads (see probeFinalAddress).
class NetworkMeetingLinkResolver final : public MeetingLinkResolving {
 public:
  // The shipped resolver connects only to public addresses; tests allow their
  // own server through `allowed`.
  explicit NetworkMeetingLinkResolver(double timeout, DestinationRule allowed = isPublicAddress)
      : timeout_(timeout), allowed_(std::move(allowed)) {}

  std::optional<QUrl> resolve(const QUrl& url) const override;

 private:
  double timeout_;
  DestinationRule allowed_;
};

}  // namespace quorbel
