#pragma once

#include "links/HttpProbe.h"

#include <QByteArray>

namespace quorbel {

// The entry of the "http" module, which alone links libcurl.
struct HttpModule {
  // The address one request to `address` finally leads to, under the rules
  // probeFinalAddress states; nothing on any error.
  std::optional<QUrl> (*request)(const QByteArray& address, bool headOnly, double timeoutSeconds,
                                 const DestinationRule& allowed);
};

}  // namespace quorbel
