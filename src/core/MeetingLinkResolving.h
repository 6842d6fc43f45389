#pragma once

#include <QUrl>

#include <optional>

namespace quorbel {

// Turns a link into the direct link of an online meeting it leads to. May block
// on the network, so it is called off the GUI thread. Never fails: anything
// that does not lead to a meeting gives nothing.
class MeetingLinkResolving {
 public:
  virtual ~MeetingLinkResolving() = default;
  virtual std::optional<QUrl> resolve(const QUrl& url) const = 0;
};

}  // namespace quorbel
