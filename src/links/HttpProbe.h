#pragma once

#include <QUrl>

#include <sys/socket.h>

#include <functional>
#include <optional>

namespace quorbel {

// Whether a probe may connect to an address.
using DestinationRule = std::function<bool(const sockaddr* address, socklen_t length)>;

// The address a web link finally leads to after the server's redirects: a
// "HEAD" request, and when that gives no address a "GET" for one byte. Each
// request is bounded by `timeoutSeconds`; any error or a status outside 200 to
// 399 gives nothing. Only http and https are spoken, also on redirects, at
// most ten redirects are followed, no cookies, credentials or proxies are
// used, and connections go only to addresses the rule allows. Blocks.
std::optional<QUrl> probeFinalAddress(const QUrl& url, double timeoutSeconds, const DestinationRule& allowed);

}  // namespace quorbel
