#pragma once

#include <sys/socket.h>

namespace quorbel {

// True when an address is reachable on the public Internet: not loopback,
// private, link-local, shared (CGNAT), documentation, multicast, reserved or
// unspecified, also when an IPv6 address embeds such an IPv4 address.
// Link probes connect only where this holds, so a link or a DNS answer cannot
// point them at the machine itself or the local network.
bool isPublicAddress(const sockaddr* address, socklen_t length);

}  // namespace quorbel
