/*
 * Follows a link to its final address through the "http" runtime module, trying the first request
 * kind and then the second.
 */
#include "links/HttpProbe.h"

#include "core/LinkText.h"
#include "core/RuntimeModule.h"
#include "links/http/HttpModule.h"

namespace quorbel {

std::optional<QUrl> probeFinalAddress(const QUrl& url, double timeoutSeconds, const DestinationRule& allowed) {
  // Links carrying user info are never probed, and without the http module nothing is returned
  // either.
  if (!url.userInfo().isEmpty()) return std::nullopt;
  const auto* http = runtimeModule<HttpModule>(QStringLiteral("http"));
  if (!http) return std::nullopt;
  const QByteArray address = absoluteString(url).toUtf8();
  if (auto finalAddress = http->request(address, true, timeoutSeconds, allowed)) return finalAddress;
  return http->request(address, false, timeoutSeconds, allowed);
}

}  // namespace quorbel
